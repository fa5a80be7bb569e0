#pragma once
// The request paths of the customer portrait, the customer visits and the customer information
// file, relative to the back-end's base URL.
inline constexpr const char* PLAdvanceSearchPath = "/pc/search/process/advanceSearch";
inline constexpr const char* PLQueryCustProfilePath = "/app/base/visitCust/queryCustProfile";
inline constexpr const char* PLPortraitObjTagsPath = "/app/base/visitCust/getObjTagsByCustomerId";
inline constexpr const char* PLInsertVisitCustPath = "/app/base/visitCust/insertVisitCust";
inline constexpr const char* PLQueryVisitCustListPath = "/app/base/visitCust/queryVisitCustList";
inline constexpr const char* PLTagOperLogByCustomerIdPath =
    "/app/base/visitCust/getTagOperLogByCustomerId";
inline constexpr const char* PLTagValuesByCustomerIdPath =
    "/app/base/visitCust/getTagValuesByCustomerId";
inline constexpr const char* PLGetObjTagsByCustomerIdPath =
    "/app/base/visitCust/getObjTagsByCustomerId";
inline constexpr const char* PLSetObjTagsByCustomerIdPath =
    "/app/base/visitCust/setObjTagsByCustomerId";
inline constexpr const char* PLSearchTagOperLogPath = "/app/base/visitCust/searchTagOperLog";
