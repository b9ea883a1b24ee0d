// Component ownership.
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Exception.h"

// Keeps the two-way link between an owner and its components: construction appends to the owner's
// list, and destruction first deletes what the component itself owns, then erases it from that
// list. Properties and events that reach this class unclaimed end here: the first report false,
// the second throw.
TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
  if (FOwner != nullptr) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (FOwner != nullptr) {
    auto& siblings = FOwner->FComponents;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void TComponent::DestroyComponents() {
  // Each destructor takes itself off the list, so always take the last one.
  while (!FComponents.empty()) delete FComponents.back();
}

// Looks only at directly owned components, in creation order, so the earliest of two equal names
// wins.
TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : FComponents) {
    if (c->Name() == name) return c;
  }
  return nullptr;
}

bool TComponent::SetProperty(const std::string&, const TFormValue&) { return false; }

void TComponent::SetEvent(const std::string& name, TNotifyEvent) {
  throw Exception(std::string(ClassName()) + " has no event " + name);
}
