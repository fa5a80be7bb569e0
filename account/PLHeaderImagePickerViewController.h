#pragma once
// A plain screen with nothing of its own beyond its base. Main thread only.
#include "platform/ui/ViewController.h"

class PLHeaderImagePickerViewController : public ui::ViewController {};
