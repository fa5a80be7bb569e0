#pragma once
// Makes the toast and the loading indicator the ones that the foundation and the offline engine
// reach through PLUIServices. The toast and the indicator call it when they are created; a
// process reset drops it with them.
void PLInstallWidgetServices();
