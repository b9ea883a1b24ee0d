// The platform's exception class: a message meant for the user.
#pragma once

#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }

  std::string Message;
};

// Called inside a catch block: the message of what is being handled, or
// otherwise for something thrown without one.
inline std::string CaughtMessage(const char* otherwise) {
  try {
    throw;
  } catch (const Exception& e) {
    return e.Message;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return otherwise;
  }
}
