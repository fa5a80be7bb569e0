#pragma once
// What the in-app camera captures and whether it records, and how it hands a capture back.
#include <functional>
#include <string>

enum class CaptureType { photo, video };
enum class CameraState { initial, recording };

// The bare name of the new file in the material folder (32 upper-case hexadecimal characters and
// ".jpg" or ".mp4") and its kind; called on the main thread.
using PLCaptureBlock = std::function<void(const std::string& fileName, CaptureType type)>;
