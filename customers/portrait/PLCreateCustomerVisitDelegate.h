#pragma once
// Told by the visit form when a visit was saved. A delegate that does not override the operation
// ignores it.
class PLCreateCustomerVisitDelegate {
 public:
  virtual ~PLCreateCustomerVisitDelegate() = default;
  virtual void haveCreateCustomerVisitRefresh() {}
};
