#pragma once
// Base of every data record and the JSON mapping that all records share.
//
// Declaring a record: derive from PLModel<YourClass> (or PLModel<YourClass, YourBaseRecord> to
// extend another record), declare the fields as public members, and list them once in fields():
//
//   class PLMissionModel : public PLModel<PLMissionModel> {
//    public:
//     std::optional<std::string> ID;                    // absent until set: no entry when written
//     std::string title;                                // always written ("" by default)
//     int64_t count = 0;                                // numbers, bools: always written
//     bool isOpen = false;                              // device-only: listed as ignored below
//     std::shared_ptr<PLRoomModel> room;                // nested record; null writes no entry
//     std::optional<std::vector<PLRoomModel>> rooms;    // array of records (element type = the
//                                                       // vector's); nullopt writes no entry
//     os::Value tags;                                   // any plain JSON: arrays, objects; null
//                                                       // writes no entry
//     std::optional<std::string> status;
//     void statusDidChange();
//
//     static Fields fields() {
//       return {
//           PL_FIELD(ID, "id"),                         // renamed: JSON key "id"
//           PL_FIELD(title),
//           PL_FIELD(count),
//           PL_FIELD(isOpen, PLIgnored),                // never read from or written to JSON
//           PL_FIELD(room),
//           PL_FIELD(rooms),
//           PL_FIELD(tags),
//           PL_FIELD(status, &PLMissionModel::statusDidChange),  // runs after the mapper (or
//       };                                                        // setValueForKey) sets it
//     }
//   };
//
//   auto m = PLMissionModel::fromDictionary(json);   // std::shared_ptr<PLMissionModel>
//   os::Value d = m->toDictionary();   std::string s = m->toJSONString();
//   auto fresh = PLMissionModel::model();           // default record of the receiving class
//   m->setValueForKey("count", "12");  m->valueForKey("count");   // by property name
//   auto list = PLMissionModel::fromArray(result);  // std::vector<std::shared_ptr<...>>
//
// Member types the mapper knows: std::string, bool, any integer or floating type, PLDecimal
// (exact amounts), os::Value, records (derived from PLRootModel) by value or in std::shared_ptr,
// and std::optional / std::vector of any of these. Reading is lenient: a number read into text gives its decimal
// text, a text read into a number is parsed ("12.5"), "yes"/"true"/"no"/"false" in any case read
// into bool, a value of the wrong shape is ignored, a missing key leaves the default, and null
// clears optional, pointer and os::Value members. Keys without a field are ignored.
// Override didConvertFromDictionary() for a hook that runs after a whole dictionary was read.
//
// Records are values as well as objects: copying copies the fields (nested records held in
// std::shared_ptr stay shared). Records that several holders share and mutate live in
// std::shared_ptr.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/text/PLDecimal.h"
#include "platform/os/Value.h"

class PLRootModel : public PLObject {
 public:
  PLRootModel() = default;
  PLRootModel(const PLRootModel&) : PLObject() {}
  PLRootModel& operator=(const PLRootModel&) { return *this; }
  ~PLRootModel() override = default;

  // A new default record. PLModel<T> gives each record class its own, returning a T.
  static std::shared_ptr<PLRootModel> model();

  // The record as a JSON object, keyed by JSON key, base-record fields first.
  os::Value toDictionary() const;
  std::string toJSONString() const;
  os::Data toJSONData() const;

  // Reads the fields named in the dictionary into this record, then runs
  // didConvertFromDictionary(). Anything other than an object changes nothing.
  void updateFromDictionary(const os::Value& dictionary);

  // A field by its property name (not its JSON key), ignored fields included: its JSON form, or
  // null when it has no value or no such field exists.
  os::Value valueForKey(const std::string& name) const;
  // Sets a field by property name with the mapper's lenient conversion and runs its setter hook.
  // False when the record has no such field or the value's shape does not fit.
  bool setValueForKey(const std::string& name, const os::Value& value);

 protected:
  // Overridden by PLModel at each level of a record hierarchy; each level calls its base first.
  virtual void writeFields(os::Value& dictionary) const;
  virtual void readFields(const os::Value& dictionary);
  virtual bool getField(const std::string& name, os::Value& out) const;
  virtual bool setField(const std::string& name, const os::Value& value);
  // Runs after updateFromDictionary() has read every field.
  virtual void didConvertFromDictionary(const os::Value& dictionary);
};

// ---- conversion of one member type to and from JSON -------------------------------------------

namespace pl_mapping {

bool readText(std::string& out, const os::Value& v);
bool readBool(bool& out, const os::Value& v);
// A number, bool or numeric text as double / integer; false for other shapes.
bool readDouble(double& out, const os::Value& v);
bool readInteger(std::int64_t& out, const os::Value& v);

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// read: true when the value was taken; write: nullopt when the member has no value.
template <typename T>
struct Convert {
  static_assert(sizeof(T) == 0, "this member type is not known to the record mapper");
};

template <>
struct Convert<std::string> {
  static bool read(std::string& m, const os::Value& v) { return readText(m, v); }
  static std::optional<os::Value> write(const std::string& m) { return os::Value(m); }
};

// Exact amounts: read from a JSON number as written or from a numeric text; written as a JSON
// number with their own digits (no entry when a JSON number cannot carry them unchanged).
template <>
struct Convert<PLDecimal> {
  static bool read(PLDecimal& m, const os::Value& v) {
    auto d = PLDecimal::fromJSON(v);
    if (!d) return false;
    m = *d;
    return true;
  }
  static std::optional<os::Value> write(const PLDecimal& m) { return m.toJSON(); }
};

template <>
struct Convert<bool> {
  static bool read(bool& m, const os::Value& v) { return readBool(m, v); }
  static std::optional<os::Value> write(bool m) { return os::Value(m); }
};

template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Convert<T> {
  static bool read(T& m, const os::Value& v) {
    std::int64_t n = 0;
    if (!readInteger(n, v)) return false;
    if constexpr (std::is_signed_v<T>) {
      if (n < static_cast<std::int64_t>(std::numeric_limits<T>::min()))
        n = std::numeric_limits<T>::min();
    } else {
      if (n < 0) n = 0;
    }
    if constexpr (sizeof(T) < sizeof(std::int64_t)) {
      if (n > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        n = std::numeric_limits<T>::max();
    }
    m = static_cast<T>(n);
    return true;
  }
  static std::optional<os::Value> write(T m) { return os::Value(m); }
};

template <typename T>
requires std::is_floating_point_v<T>
struct Convert<T> {
  static bool read(T& m, const os::Value& v) {
    double d = 0;
    if (!readDouble(d, v)) return false;
    m = static_cast<T>(d);
    return true;
  }
  static std::optional<os::Value> write(T m) { return os::Value(static_cast<double>(m)); }
};

template <>
struct Convert<os::Value> {
  static bool read(os::Value& m, const os::Value& v) {
    m = v;
    return true;
  }
  static std::optional<os::Value> write(const os::Value& m) {
    if (m.is_null()) return std::nullopt;
    return m;
  }
};

template <typename R>
requires std::is_base_of_v<PLRootModel, R>
struct Convert<R> {
  static bool read(R& m, const os::Value& v) {
    if (!v.is_object()) return false;
    R fresh;
    fresh.updateFromDictionary(v);
    m = fresh;
    return true;
  }
  static std::optional<os::Value> write(const R& m) { return m.toDictionary(); }
};

template <typename R>
requires std::is_base_of_v<PLRootModel, R>
struct Convert<std::shared_ptr<R>> {
  static bool read(std::shared_ptr<R>& m, const os::Value& v) {
    if (v.is_null()) {
      m.reset();
      return true;
    }
    if (!v.is_object()) return false;
    auto fresh = std::make_shared<R>();
    fresh->updateFromDictionary(v);
    m = std::move(fresh);
    return true;
  }
  static std::optional<os::Value> write(const std::shared_ptr<R>& m) {
    if (!m) return std::nullopt;
    return m->toDictionary();
  }
};

template <typename T>
struct Convert<std::optional<T>> {
  static bool read(std::optional<T>& m, const os::Value& v) {
    if (v.is_null()) {
      m.reset();
      return true;
    }
    T value{};
    if (!Convert<T>::read(value, v)) return false;
    m = std::move(value);
    return true;
  }
  static std::optional<os::Value> write(const std::optional<T>& m) {
    if (!m) return std::nullopt;
    return Convert<T>::write(*m);
  }
};

template <typename T, typename A>
struct Convert<std::vector<T, A>> {
  // Elements of the wrong shape (and nulls) are skipped.
  static bool read(std::vector<T, A>& m, const os::Value& v) {
    if (!v.is_array()) return false;
    std::vector<T, A> out;
    for (const auto& element : v) {
      if (element.is_null()) continue;
      T value{};
      if (Convert<T>::read(value, element)) out.push_back(std::move(value));
    }
    m = std::move(out);
    return true;
  }
  static std::optional<os::Value> write(const std::vector<T, A>& m) {
    os::Value out = os::Value::array();
    for (const auto& element : m) {
      if (auto v = Convert<T>::write(element)) out.push_back(std::move(*v));
    }
    return out;
  }
};

}  // namespace pl_mapping

// ---- the field table --------------------------------------------------------------------------

// Marks a field that lives only on the device: never read from or written to dictionaries.
struct PLIgnoredTag {};
inline constexpr PLIgnoredTag PLIgnored{};

// One declared field of record class Owner. Built by PL_FIELD; options in any order: a JSON key
// (text), PLIgnored, and a setter hook (a member function of Owner or any callable taking Owner&).
template <typename Owner>
struct PLField {
  std::string name;
  std::string key;
  bool ignored = false;
  std::function<void(Owner&)> onSet;
  std::function<bool(Owner&, const os::Value&)> read;
  std::function<std::optional<os::Value>(const Owner&)> write;

  template <typename T, typename... Options>
  PLField(const char* fieldName, T Owner::*member, Options&&... options)
      : name(fieldName), key(fieldName) {
    read = [member](Owner& o, const os::Value& v) {
      return pl_mapping::Convert<T>::read(o.*member, v);
    };
    write = [member](const Owner& o) { return pl_mapping::Convert<T>::write(o.*member); };
    (apply(std::forward<Options>(options)), ...);
  }

  // Sets the member from a JSON value and runs the hook when the value was taken.
  bool set(Owner& owner, const os::Value& value) const {
    if (!read(owner, value)) return false;
    if (onSet) onSet(owner);
    return true;
  }

 private:
  void apply(const char* jsonKey) { key = jsonKey; }
  void apply(const std::string& jsonKey) { key = jsonKey; }
  void apply(PLIgnoredTag) { ignored = true; }
  template <typename F>
  requires std::is_invocable_v<F, Owner&>
  void apply(F&& hook) { onSet = std::forward<F>(hook); }
};

// One line of a fields() table: PL_FIELD(member) or PL_FIELD(member, "key", PLIgnored, hook).
#define PL_FIELD(member, ...) PLField<Self>(#member, &Self::member __VA_OPT__(, ) __VA_ARGS__)

// The mapper for record class Derived, extending Base (PLRootModel or another record). Gives
// model(), fromDictionary() and fromArray() that answer Derived, and maps Derived::fields() after
// the fields of Base.
template <typename Derived, typename Base = PLRootModel>
class PLModel : public Base {
  static_assert(std::is_base_of_v<PLRootModel, Base>, "a record extends PLRootModel or a record");

 public:
  using Self = Derived;
  using Fields = std::vector<PLField<Derived>>;

  static std::shared_ptr<Derived> model() { return std::make_shared<Derived>(); }

  // A new record read from the dictionary; a default record when the value is not an object.
  static std::shared_ptr<Derived> fromDictionary(const os::Value& dictionary) {
    auto record = model();
    record->updateFromDictionary(dictionary);
    return record;
  }
  // One record per object element of a JSON array; other elements are skipped.
  static std::vector<std::shared_ptr<Derived>> fromArray(const os::Value& array) {
    std::vector<std::shared_ptr<Derived>> out;
    if (!array.is_array()) return out;
    for (const auto& element : array) {
      if (element.is_object()) out.push_back(fromDictionary(element));
    }
    return out;
  }

  // A record class without fields of its own need not declare this.
  static Fields fields() { return {}; }

 protected:
  void writeFields(os::Value& dictionary) const override {
    Base::writeFields(dictionary);
    for (const auto& f : table()) {
      if (f.ignored) continue;
      if (auto v = f.write(derived())) dictionary[f.key] = std::move(*v);
    }
  }
  void readFields(const os::Value& dictionary) override {
    Base::readFields(dictionary);
    for (const auto& f : table()) {
      if (f.ignored) continue;
      auto it = dictionary.find(f.key);
      if (it != dictionary.end()) f.set(derived(), *it);
    }
  }
  bool getField(const std::string& name, os::Value& out) const override {
    for (const auto& f : table()) {
      if (f.name != name) continue;
      auto v = f.write(derived());
      out = v ? std::move(*v) : os::Value();
      return true;
    }
    return Base::getField(name, out);
  }
  bool setField(const std::string& name, const os::Value& value) override {
    for (const auto& f : table()) {
      if (f.name == name) return f.set(derived(), value);
    }
    return Base::setField(name, value);
  }

 private:
  static const Fields& table() {
    static const Fields fields = Derived::fields();
    return fields;
  }
  Derived& derived() { return static_cast<Derived&>(*this); }
  const Derived& derived() const { return static_cast<const Derived&>(*this); }
};
