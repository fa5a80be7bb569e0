#pragma once
// The customer information form's service: sends the customer-information requests, keeps the
// tag definitions and each customer's tags twice (as downloaded, and a separate copy the form
// edits), finds the tags the user changed, and builds the area tables of the address chooser.
//
// Own it by shared_ptr: answers reach it through a weak reference, so an answer arriving after
// the form has gone changes nothing and calls no block. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customers/info_file/records/PLAddressModel.h"
#include "customers/info_file/records/PLCIFInfosModel.h"
#include "customers/info_file/records/PLDownCIFCustomerInfoModel.h"
#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Object.h"
#include "platform/os/Value.h"

enum class CIFRequestType : std::int64_t {
  CIFTagValues = 0,
  CIFGetObjTags = 1,
  CIFSetObjTags = 2,
  SearchTagOperLog = 3,
};

class PLUpdateCIFInfoHandle : public os::Object {
 public:
  using Addresses = std::vector<std::shared_ptr<PLAddressModel>>;
  using Customers = std::vector<std::shared_ptr<PLDownCIFCustomerInfoModel>>;
  using Definitions = std::vector<std::shared_ptr<PLCIFInfosModel>>;
  using Records = std::vector<std::shared_ptr<PLRootModel>>;
  using Success = std::function<void(const Records& list)>;
  using Failure = std::function<void(const std::string& message)>;

  // The path of a kind; every kind travels as a JSON POST.
  static const char* pathOf(CIFRequestType type);

  // The area tables; the ...Table() forms are the same tables, for handing to a chooser.
  const Addresses& areasArray() const { return *areasArray_; }
  const PLAddressTable& areasTable() const { return areasArray_; }
  void setAreasArray(Addresses list) { areasArray_ = PLShareAddressTable(std::move(list)); }
  const Addresses& citiesArray() const { return *citiesArray_; }
  const PLAddressTable& citiesTable() const { return citiesArray_; }
  void setCitiesArray(Addresses list) { citiesArray_ = PLShareAddressTable(std::move(list)); }
  const Addresses& provincesArray() const { return *provincesArray_; }
  const PLAddressTable& provincesTable() const { return provincesArray_; }
  void setProvincesArray(Addresses list) { provincesArray_ = PLShareAddressTable(std::move(list)); }
  const Addresses& abroadArray() const { return *abroadArray_; }
  const PLAddressTable& abroadTable() const { return abroadArray_; }
  void setAbroadArray(Addresses list) { abroadArray_ = PLShareAddressTable(std::move(list)); }
  const Definitions& totalDataArray() const { return totalDataArray_; }
  void setTotalDataArray(Definitions list) { totalDataArray_ = std::move(list); }
  const Customers& customerFirstInfos() const { return customerFirstInfos_; }
  void setCustomerFirstInfos(Customers list) { customerFirstInfos_ = std::move(list); }
  const Customers& customerLastInfos() const { return customerLastInfos_; }
  void setCustomerLastInfos(Customers list) { customerLastInfos_ = std::move(list); }

  // Sends one request. The success block gets an empty list: callers read the lists above. A
  // failure hands the server's text, or "" when it sent none. SearchTagOperLog calls neither.
  void requestWithBodyModel(std::shared_ptr<PLRequestRootModel> body, CIFRequestType type,
                            Success success, Failure failure);
  // The reply step of a successful answer: takes "result" into the lists of its kind. False when
  // no block is to run.
  bool takeResult(CIFRequestType type, const os::Value& result);

  // Per downloaded customer, in order, the edited tags that differ from the downloaded ones.
  Customers updateChangedInfo() const;

  // Builds the area tables from the application's "province", "cities" and "areas" resources.
  void dealLocalDataArray();
  // The same from documents already read; nullopt or a document of the wrong shape gives an
  // empty level.
  void dealLocalDataArray(const std::optional<os::Value>& province,
                          const std::optional<os::Value>& cities,
                          const std::optional<os::Value>& areas);
  // The entries of one area resource, as its file lists them; empty when it cannot be read.
  static Addresses localAddressListWithName(const std::string& name);
  // The entries of an area document's "list", by the rule of the resource's name: "province"
  // takes name and code, "cities" also provinceCode, any other name also cityCode. Elements
  // that are not objects are skipped; a value that is not text leaves its field absent.
  static Addresses addressListOf(const std::string& name, const std::optional<os::Value>& document);
  // The countries and regions abroad, names only.
  static Addresses abroadList();

 private:
  // The levels from their entries: each level after the first starts with a no-choice entry per
  // entry of the level above.
  void buildTables(Addresses provinces, Addresses cities, Addresses areas);

  // Rebuilding makes new tables, so a chooser still open keeps the ones it was given.
  PLAddressTable areasArray_ = PLShareAddressTable({});
  PLAddressTable citiesArray_ = PLShareAddressTable({});
  PLAddressTable provincesArray_ = PLShareAddressTable({});
  PLAddressTable abroadArray_ = PLShareAddressTable({});
  Definitions totalDataArray_;
  Customers customerFirstInfos_;
  Customers customerLastInfos_;
};
