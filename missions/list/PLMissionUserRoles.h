#pragma once
// The gates the mission screens read from the signed-in user: role codes in the user's
// permission and organisation codes in the company code, both tested by substring, and the
// fee-support flag of the mission opened last. No user passes none of them. Main thread only.

namespace PLMissionUserRoles {

bool userHas(const char* role);
bool companyHas(const char* code);
bool userSupportsFee();
// A builder-side user: AP02 or AP07.
bool builderSide();

}  // namespace PLMissionUserRoles
