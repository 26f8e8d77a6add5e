// Switching the keyboard layout to the chosen language's layout.
//
// The window speaks in the terms of keyboard-layout identifiers ("0000040C",
// the locale identifier as 8 hexadecimal digits) with two calls: load a
// layout by its identifier, which gives a handle, and activate that handle.
// On X11 with XKB the layout is one of the groups the user has configured; it
// is locked when the language's layout is among them, and nothing happens
// otherwise. The user's keyboard configuration is only read, never changed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/languages/language_description.h"

namespace mq::ui {

// 0 stands for "no layout".
using KeyboardLayoutHandle = std::uintptr_t;

// Flags of the two calls, with their Windows values.
inline constexpr unsigned KLF_ACTIVATE = 0x01;
inline constexpr unsigned KLF_REORDER = 0x08;
inline constexpr unsigned KLF_REPLACELANG = 0x10;

// The XKB layout name ("fr") of each keyboard-layout identifier
// ("0000040C").
using LayoutNames = std::map<std::string, std::string>;

// The layout names the languages' descriptions give. Where two languages
// share an identifier, the first one's name stands.
LayoutNames LayoutNamesOf(const std::vector<LanguageDescription>& languages);

class KeyboardLayouts {
 public:
  virtual ~KeyboardLayouts();
  // What each identifier stands for, from the languages on offer; the window
  // passes it once it has read them. A service that needs no names ignores it.
  virtual void SetLayoutNames(LayoutNames names);
  // The layout with this identifier, made active at once when the flags hold
  // KLF_ACTIVATE; 0 when the system has no such layout.
  virtual KeyboardLayoutHandle LoadKeyboardLayout(const std::string& identifier, unsigned flags) = 0;
  // Makes a loaded layout the active one; returns the handle, or 0 when
  // nothing was switched.
  virtual KeyboardLayoutHandle ActivateKeyboardLayout(KeyboardLayoutHandle layout, unsigned flags) = 0;
};

// For systems without a layout service (Wayland, offscreen): does nothing.
class NoKeyboardLayouts final : public KeyboardLayouts {
 public:
  KeyboardLayoutHandle LoadKeyboardLayout(const std::string& identifier, unsigned flags) override;
  KeyboardLayoutHandle ActivateKeyboardLayout(KeyboardLayoutHandle layout, unsigned flags) override;
};

// The layout names of the configured groups, in group order, from the value
// of the root window's _XKB_RULES_NAMES property: rules, model, layouts,
// variants and options, each ended by a zero byte ("evdev\0pc105\0us,de\0...").
std::vector<std::string> ConfiguredLayouts(std::string_view rulesNames);

// What the XKB service needs of the X server.
class XkbConnection {
 public:
  virtual ~XkbConnection();
  // The value of _XKB_RULES_NAMES; nothing when it cannot be read.
  virtual std::optional<std::string> RulesNames() = 0;
  virtual void LockGroup(int group) = 0;
};

// Connects to the X display of that name (the DISPLAY variable when empty);
// nullptr when there is no such display or it has no XKB.
std::unique_ptr<XkbConnection> OpenXkbConnection(const std::string& displayName = "");

class XkbKeyboardLayouts final : public KeyboardLayouts {
 public:
  explicit XkbKeyboardLayouts(std::unique_ptr<XkbConnection> connection, LayoutNames names = {});
  ~XkbKeyboardLayouts() override;

  void SetLayoutNames(LayoutNames names) override;
  // The handle is the group number plus 1; 0 for an identifier without a
  // layout name. The configuration is read anew on every load, so groups the
  // user adds later are found too.
  KeyboardLayoutHandle LoadKeyboardLayout(const std::string& identifier, unsigned flags) override;
  KeyboardLayoutHandle ActivateKeyboardLayout(KeyboardLayoutHandle layout, unsigned flags) override;

 private:
  std::unique_ptr<XkbConnection> connection_;
  LayoutNames names_;
};

// The service for the windowing system Qt runs on ("xcb", "wayland",
// "offscreen", ...): XKB on X11 when the display offers it, otherwise the
// one that does nothing.
std::unique_ptr<KeyboardLayouts> SystemKeyboardLayouts(std::string_view platformName);

}  // namespace mq::ui
