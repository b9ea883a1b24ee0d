// Starts the platform before the first test and ends it after the last, as a
// program's start-up and exit processing would.
#include "tests/support/HeadlessSession.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Application.h"

namespace {

class THeadlessSession : public testing::Environment {
 public:
  void SetUp() override {
    Scope = std::make_unique<TApplicationScope>();
    Driver = std::make_unique<THeadlessDriver>(Application->Native());
  }
  void TearDown() override {
    Driver.reset();
    Scope.reset();
  }
  std::unique_ptr<TApplicationScope> Scope;
  std::unique_ptr<THeadlessDriver> Driver;
};

THeadlessSession* const Session =
    static_cast<THeadlessSession*>(testing::AddGlobalTestEnvironment(new THeadlessSession));

}  // namespace

THeadlessDriver& TestDriver() { return *Session->Driver; }
