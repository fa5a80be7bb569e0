#pragma once
// Rows of the base tables of a house-inspection batch database ("base_..."), read only on the
// device; the refresh merge maps server rows through them. Each is keyed by id and renames only
// `ID` to "id".
#include <cstdint>
#include <optional>
#include <string>

#include "storage/db/PLDBBaseModel.h"

// A position (space) of a house, "base_position".
class PLPositionModel final : public PLModel<PLPositionModel, PLDBBaseModel> {
 public:
  std::optional<std::string> name;
  std::optional<std::string> imageName;
  std::optional<std::string> type;
  std::optional<std::string> status;  // "1" in use
  std::optional<std::string> flag;    // "1" problems can be recorded here
  std::optional<std::string> classify;
  std::optional<std::string> pelor_company__id;
  std::int64_t sort_field = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(name),
            PL_FIELD(imageName),
            PL_FIELD(type),
            PL_FIELD(status),
            PL_FIELD(flag),
            PL_FIELD(classify),
            PL_FIELD(pelor_company__id),
            PL_FIELD(sort_field)};
  }
};

// A part of a position, "base_pos_production".
class PLPosProductionModel final : public PLModel<PLPosProductionModel, PLDBBaseModel> {
 public:
  std::optional<std::string> name;
  std::optional<std::string> status;
  std::optional<std::string> position_id;
  std::int64_t pelor_company_id = 0;
  std::int64_t sort_field = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(name), PL_FIELD(status), PL_FIELD(position_id), PL_FIELD(pelor_company_id),
            PL_FIELD(sort_field)};
  }
};

// A problem type of a part, "base_problem".
class PLProblemModel final : public PLModel<PLProblemModel, PLDBBaseModel> {
 public:
  std::optional<std::string> name;
  std::optional<std::string> status;
  std::int64_t pos_production_id = 0;
  std::optional<std::string> pelor_company_id;
  std::int64_t sort_field = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(name), PL_FIELD(status), PL_FIELD(pos_production_id),
            PL_FIELD(pelor_company_id), PL_FIELD(sort_field)};
  }
};

// A builder or maintenance party, "base_builder".
class PLBuilderModel final : public PLModel<PLBuilderModel, PLDBBaseModel> {
 public:
  std::optional<std::string> name;
  std::optional<std::string> short_name;
  std::int64_t type_txt = 0;
  std::optional<std::string> principal;
  std::optional<std::string> contactor;
  std::optional<std::string> phone;
  std::optional<std::string> company_id;
  std::optional<std::string> status_code;
  std::int64_t status = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(name),       PL_FIELD(short_name),  PL_FIELD(type_txt),
            PL_FIELD(principal),  PL_FIELD(contactor),   PL_FIELD(phone),
            PL_FIELD(company_id), PL_FIELD(status_code), PL_FIELD(status)};
  }
};

// Which builder answers for a part in a building, "base_scope_responsibilit".
class PLScopeResponsibilitModel final : public PLModel<PLScopeResponsibilitModel, PLDBBaseModel> {
 public:
  std::int64_t pos_production_id = 0;
  std::int64_t building_id = 0;
  std::int64_t builder_id = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(pos_production_id), PL_FIELD(building_id), PL_FIELD(builder_id)};
  }
};

// The floor plan of a house layout, "base_project_layout".
class PLResidenceDesignModel final : public PLModel<PLResidenceDesignModel, PLDBBaseModel> {
 public:
  std::optional<std::string> img_url;  // object key of the floor-plan image
  std::optional<std::string> width_ratio;
  std::optional<std::string> hight_ratio;
  std::optional<std::string> decoration_standard_code;
  std::optional<std::string> project_id;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(img_url), PL_FIELD(width_ratio), PL_FIELD(hight_ratio),
            PL_FIELD(decoration_standard_code), PL_FIELD(project_id)};
  }
};

// The outline of a position on a floor plan, "base_layout_coordinate".
class PLCoordinateModel final : public PLModel<PLCoordinateModel, PLDBBaseModel> {
 public:
  std::int64_t position = 0;
  std::optional<std::string> left_x;
  std::optional<std::string> left_y;
  std::optional<std::string> right_x;
  std::optional<std::string> right_y;
  std::optional<std::string> polygon_points;
  std::int64_t layout_id = 0;
  std::optional<std::string> company_id;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(position),  PL_FIELD(left_x),    PL_FIELD(left_y),
            PL_FIELD(right_x),   PL_FIELD(right_y),   PL_FIELD(polygon_points),
            PL_FIELD(layout_id), PL_FIELD(company_id)};
  }
};

// A position that the check of a layout covers, "base_check_position".
class PLCheckPositionModel final : public PLModel<PLCheckPositionModel, PLDBBaseModel> {
 public:
  std::optional<std::string> position_id;
  std::int64_t project_layout_Id = 0;
  std::optional<std::string> company_id;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(position_id), PL_FIELD(project_layout_Id), PL_FIELD(company_id)};
  }
};
