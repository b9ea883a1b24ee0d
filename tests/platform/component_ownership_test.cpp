// Component ownership: what an owner destroys, unhooking on deletion, and timers and controls that go with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ExtCtrls.h"
#include "platform/core/Form.h"
#include "platform/core/StdCtrls.h"
#include "tests/support/HeadlessSession.h"

namespace {

using TLog = std::vector<std::string>;

// Writes its name to the log when destroyed.
class TProbe : public TComponent {
 public:
  TProbe(TComponent* owner, const std::string& name, TLog& log) : TComponent(owner), Log(log) { SetName(name); }
  ~TProbe() override { Log.push_back(Name()); }
  const char* ClassName() const override { return "TProbe"; }

 private:
  TLog& Log;
};

// A window with no description, to parent controls in.
class TBareForm : public TForm {
 public:
  using TForm::TForm;
  const char* ClassName() const override { return "TBareForm"; }

 protected:
  void Publish(TPublished&) override {}
};

TEST(ComponentOwnership, OwnerDestroysWhatItOwnsLastCreatedFirst) {
  TLog log;
  auto* owner = new TProbe(nullptr, "owner", log);
  auto* first = new TProbe(owner, "first", log);
  auto* second = new TProbe(owner, "second", log);
  new TProbe(second, "second's own", log);
  new TProbe(owner, "third", log);
  EXPECT_EQ(owner->Components().size(), 3u);
  EXPECT_EQ(owner->FindComponent("first"), first);
  EXPECT_EQ(owner->FindComponent("second's own"), nullptr) << "only what it owns itself";

  delete owner;
  // A component's own destructor runs before it destroys what it owns.
  EXPECT_EQ(log, (TLog{"owner", "third", "second", "second's own", "first"}));
}

TEST(ComponentOwnership, DeletedComponentLeavesItsOwnersList) {
  TLog log;
  auto* owner = new TProbe(nullptr, "owner", log);
  auto* first = new TProbe(owner, "first", log);
  auto* second = new TProbe(owner, "second", log);
  auto* third = new TProbe(owner, "third", log);

  delete second;
  EXPECT_EQ(owner->Components(), (std::vector<TComponent*>{first, third}));
  EXPECT_EQ(owner->FindComponent("second"), nullptr);

  delete owner;
  EXPECT_EQ(log, (TLog{"second", "owner", "third", "first"})) << "destroyed once each";
}

TEST(ComponentOwnership, RunningTimerDestroyedWithItsOwnerNeverTicksAgain) {
  TLog log;
  auto* owner = new TProbe(nullptr, "owner", log);
  auto* timer = new TTimer(owner);
  int ticks = 0;
  timer->SetInterval(50);
  timer->SetEvent("OnTimer", [&ticks](TObject*) { ++ticks; });
  THeadlessDriver& driver = TestDriver();
  driver.AdvanceTime(120);
  ASSERT_EQ(ticks, 2);

  delete owner;
  driver.AdvanceTime(500);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(driver.Backend().Timers.empty()) << "its native timer is released";
}

TEST(ComponentOwnership, ControlDestroyedOnItsOwnTakesItsChildControlsWithIt) {
  TBareForm form(nullptr);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  auto* inner = new TGroupBox(&form);
  inner->SetParent(panel);
  auto* button = new TButton(&form);
  button->SetParent(inner);
  auto* beside = new TButton(&form);
  beside->SetParent(&form);

  delete panel;
  // The children cannot live on without the window part they sit in.
  EXPECT_EQ(form.Controls(), (std::vector<TControl*>{beside}));
  EXPECT_EQ(form.Components(), (std::vector<TComponent*>{beside}));
}

}  // namespace
