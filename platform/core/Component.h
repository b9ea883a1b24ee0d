// The root of the class library: objects, components and their ownership.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TObject {
 public:
  virtual ~TObject() = default;
};

// A handler of a notification: Sender is the component the event came from.
using TNotifyEvent = std::function<void(TObject* Sender)>;

class TFormValue;

// A component has a name and an owner; the owner destroys what it owns, last
// created first. Destroying a component takes it off its owner's list.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return FName; }
  void SetName(const std::string& name) { FName = name; }
  TComponent* Owner() const { return FOwner; }
  const std::vector<TComponent*>& Components() const { return FComponents; }
  TComponent* FindComponent(const std::string& name) const;

  // The class name as the form description spells it.
  virtual const char* ClassName() const = 0;

  // Sets one property from the form description. Returns false when the
  // class has no property of that name; throws Exception for a bad value.
  virtual bool SetProperty(const std::string& name, const TFormValue& value);
  // Whether name is one of the component's events, which the form
  // description binds to handlers rather than setting as values.
  virtual bool HasEvent(const std::string&) const { return false; }
  // Binds one of the component's events to a handler.
  virtual void SetEvent(const std::string& name, TNotifyEvent handler);

  // Called once every component of the form description exists and has its
  // properties, so a component can apply what depends on several of them.
  virtual void Loaded() {}

 protected:
  void DestroyComponents();

 private:
  std::string FName;
  TComponent* FOwner;
  std::vector<TComponent*> FComponents;
};
