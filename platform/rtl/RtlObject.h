#pragma once
// The object root of the class hierarchies that use class references: every class
// carries a TClassInfo (its name, its parent and, unless abstract, a factory), so
// that a class can be passed around as a value, asked for its ancestry and asked to
// make a new instance ("class of" references).
#include <concepts>
#include <cstddef>

#include "RtlString.h"

class TObject;

struct TClassInfo {
  const char* Name;
  const TClassInfo* Parent;
  TObject* (*Construct)();  // nullptr for an abstract class

  bool InheritsFrom(const TClassInfo& aClass) const;
  String ClassName() const;
};

template <class T>
TObject* ConstructInstanceOf() { return new T(); }

class TObject {
 public:
  static const TClassInfo ClassInfo;
  virtual ~TObject() = default;
  virtual const TClassInfo& ClassType() const { return ClassInfo; }
  String ClassName() const { return ClassType().ClassName(); }
  bool InheritsFrom(const TClassInfo& aClass) const { return ClassType().InheritsFrom(aClass); }
};

// Declares a class's own class information; put it in the public part of the class.
#define RAVLO_CLASS_INFO()                                  \
  static const TClassInfo ClassInfo;                        \
  const TClassInfo& ClassType() const override { return ClassInfo; }

// Defines it in the class's source file, for a concrete and an abstract class.
#define RAVLO_DEFINE_CLASS(Name, ParentName) \
  const TClassInfo Name::ClassInfo{#Name, &ParentName::ClassInfo, &ConstructInstanceOf<Name>}
#define RAVLO_DEFINE_ABSTRACT_CLASS(Name, ParentName) \
  const TClassInfo Name::ClassInfo{#Name, &ParentName::ClassInfo, nullptr}

// A class reference restricted to Base and its descendants; nil when empty.
template <class Base>
class TClassOf {
 public:
  constexpr TClassOf() = default;
  constexpr TClassOf(std::nullptr_t) {}
  template <class Derived>
    requires std::derived_from<Derived, Base>
  constexpr TClassOf(TClassOf<Derived> aOther) : fInfo(aOther.Info()) {}

  template <class T>
    requires std::derived_from<T, Base>
  static TClassOf Of() { return TClassOf(&T::ClassInfo); }
  // The class of an existing object.
  static TClassOf OfObject(const Base& aObject) { return TClassOf(&aObject.ClassType()); }
  // A checked narrowing: nil unless aInfo is Base or one of its descendants.
  static TClassOf Checked(const TClassInfo* aInfo) {
    return aInfo && aInfo->InheritsFrom(Base::ClassInfo) ? TClassOf(aInfo) : TClassOf();
  }

  const TClassInfo* Info() const { return fInfo; }
  explicit operator bool() const { return fInfo != nullptr; }
  bool IsAbstract() const { return fInfo && !fInfo->Construct; }
  template <class T>
  bool InheritsFrom() const { return fInfo && fInfo->InheritsFrom(T::ClassInfo); }
  template <class T>
  bool Is() const { return fInfo == &T::ClassInfo; }
  // A new instance, constructed only; the caller runs whatever creation protocol the
  // hierarchy has. Nil for a nil or abstract class.
  Base* Construct() const {
    return fInfo && fInfo->Construct ? static_cast<Base*>(fInfo->Construct()) : nullptr;
  }

  friend bool operator==(TClassOf a, TClassOf b) { return a.fInfo == b.fInfo; }

 private:
  constexpr explicit TClassOf(const TClassInfo* aInfo) : fInfo(aInfo) {}
  const TClassInfo* fInfo = nullptr;
};

template <class T>
TClassOf<T> ClassOf() { return TClassOf<T>::template Of<T>(); }

// "exactly this class", not a descendant.
template <class T>
bool IsExactly(const TObject* aObject) { return aObject && &aObject->ClassType() == &T::ClassInfo; }
