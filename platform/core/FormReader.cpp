// Building a form's components from its parsed description: the second step
// of loading a form.
#include <functional>
#include <map>
#include <set>

#include "platform/core/Dialogs.h"
#include "platform/core/Exception.h"
#include "platform/core/ExtCtrls.h"
#include "platform/core/Form.h"
#include "platform/core/FormDescription.h"
#include "platform/core/Image.h"
#include "platform/core/StdCtrls.h"

namespace {

using TFactory = std::function<TComponent*(TComponent* owner)>;

template <class T>
TComponent* Make(TComponent* owner) {
  return new T(owner);
}

// The classes a form description may name.
const std::map<std::string, TFactory, std::less<>>& ComponentClasses() {
  static const std::map<std::string, TFactory, std::less<>> classes = {
      {"TPanel", Make<TPanel>},   {"TGroupBox", Make<TGroupBox>},     {"TButton", Make<TButton>},
      {"TRadioGroup", Make<TRadioGroup>}, {"TImage", Make<TImage>}, {"TTimer", Make<TTimer>},
      {"TColorDialog", Make<TColorDialog>},
  };
  return classes;
}

[[noreturn]] void Fail(int line, const std::string& what) { throw EFormError(line, what); }

}  // namespace

class TFormReader {
 public:
  explicit TFormReader(TForm& form) : Form(form) { Form.Publish(Published); }

  void Read(const TFormNode& root) {
    if (root.ClassName != Form.ClassName()) {
      Fail(root.Line, "the description is of class " + root.ClassName + ", not " + Form.ClassName());
    }
    Form.SetName(root.Name);
    SetProperties(Form, root);
    for (const TFormNode& child : root.Children) ReadComponent(child, Form);
    for (const TPublished::TField& field : Published.Fields) {
      if (Bound.count(field.Name) == 0) Fail(root.Line, "component " + field.Name + " of " + Form.ClassName() + " is missing");
    }
    for (TComponent* c : Form.Components()) c->Loaded();
    Form.Loaded();
    Form.ScaleToDisplay();
  }

 private:
  void ReadComponent(const TFormNode& node, TControl& container) {
    const auto& classes = ComponentClasses();
    const auto factory = classes.find(node.ClassName);
    if (factory == classes.end()) Fail(node.Line, "unknown class " + node.ClassName + " of " + node.Name);
    if (node.Name == Form.Name() || Form.FindComponent(node.Name) != nullptr) Fail(node.Line, "duplicate name " + node.Name);
    TComponent* component = factory->second(&Form);
    component->SetName(node.Name);
    BindField(*component, node.Line);
    if (auto* control = dynamic_cast<TControl*>(component)) {
      control->SetParent(&container);
    } else if (&container != &Form) {
      Fail(node.Line, node.Name + " (" + node.ClassName + ") is not a control and can only stand in the form");
    }
    SetProperties(*component, node);
    if (!node.Children.empty()) {
      auto* control = dynamic_cast<TControl*>(component);
      if (control == nullptr) Fail(node.Children.front().Line, node.Name + " cannot hold controls");
      for (const TFormNode& child : node.Children) ReadComponent(child, *control);
    }
  }

  void BindField(TComponent& component, int line) {
    for (const TPublished::TField& field : Published.Fields) {
      if (field.Name != component.Name()) continue;
      if (!field.Bind(&component)) Fail(line, "field " + field.Name + " of " + Form.ClassName() + " does not hold a " + component.ClassName());
      Bound.insert(field.Name);
      return;
    }
    Fail(line, std::string(Form.ClassName()) + " has no component field " + component.Name());
  }

  void SetProperties(TComponent& component, const TFormNode& node) {
    std::set<std::string> seen;
    for (const TFormProperty& p : node.Properties) {
      if (!seen.insert(p.Name).second) Fail(p.Line, "property " + p.Name + " of " + node.Name + " is set twice");
      if (component.HasEvent(p.Name)) {
        SetEvent(component, node, p);
      } else if (!SetProperty(component, node, p)) {
        Fail(p.Line, "unknown property " + p.Name + " of " + node.Name + " (" + node.ClassName + ")");
      }
    }
  }

  // A setter rejects a value without knowing the property's name; the
  // error gets it here.
  static bool SetProperty(TComponent& component, const TFormNode& node, const TFormProperty& p) {
    try {
      return component.SetProperty(p.Name, p.Value);
    } catch (const EFormError& e) {
      Fail(p.Line, "bad value for " + p.Name + " of " + node.Name + ": " + e.What);
    } catch (const Exception& e) {
      Fail(p.Line, "bad value for " + p.Name + " of " + node.Name + ": " + e.Message);
    }
  }

  void SetEvent(TComponent& component, const TFormNode& node, const TFormProperty& p) {
    if (p.Value.Kind != TFormValue::TKind::Identifier) Fail(p.Line, "bad value for " + p.Name + " of " + node.Name + ": expected a handler's name");
    const std::string& name = p.Value.Text;
    for (const TPublished::THandler& handler : Published.Handlers) {
      if (handler.Name != name) continue;
      component.SetEvent(p.Name, handler.Call);
      return;
    }
    Fail(p.Line, std::string(Form.ClassName()) + " has no handler " + name + " for " + node.Name + "." + p.Name);
  }

  TForm& Form;
  TPublished Published;
  std::set<std::string> Bound;
};

void TForm::LoadFromText(const std::string& resourceName, const std::string& text) {
  try {
    TFormReader(*this).Read(ParseFormDescription(text));
  } catch (const EFormError& e) {
    throw Exception("Error reading form " + resourceName + ", " + e.Message);
  }
}
