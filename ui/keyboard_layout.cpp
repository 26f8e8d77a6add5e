#include "ui/keyboard_layout.h"

#include "engine/languages/language_catalog.h"

// Xlib defines macros (Bool, Status, None, ...) that clash with other
// headers; it comes last and only here.
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>

namespace mq::ui {
namespace {

// XKB has at most four groups.
constexpr int kMaxGroups = XkbNumKbdGroups;

class XlibConnection final : public XkbConnection {
 public:
  explicit XlibConnection(Display* display) : display_(display) {}
  ~XlibConnection() override { XCloseDisplay(display_); }
  XlibConnection(const XlibConnection&) = delete;
  XlibConnection& operator=(const XlibConnection&) = delete;

  std::optional<std::string> RulesNames() override {
    const Atom property = XInternAtom(display_, "_XKB_RULES_NAMES", True);
    if (property == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display_, DefaultRootWindow(display_), property, 0, 1024, False,
                                          XA_STRING, &type, &format, &count, &remaining, &data);
    std::optional<std::string> value;
    if (status == Success && type == XA_STRING && format == 8 && data != nullptr) {
      value.emplace(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    return value;
  }

  void LockGroup(int group) override {
    XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(group));
    XFlush(display_);
  }

 private:
  Display* display_;
};

}  // namespace

KeyboardLayouts::~KeyboardLayouts() = default;
void KeyboardLayouts::SetLayoutNames(LayoutNames) {}
XkbConnection::~XkbConnection() = default;

KeyboardLayoutHandle NoKeyboardLayouts::LoadKeyboardLayout(const std::string&, unsigned) { return 0; }
KeyboardLayoutHandle NoKeyboardLayouts::ActivateKeyboardLayout(KeyboardLayoutHandle, unsigned) { return 0; }

LayoutNames LayoutNamesOf(const std::vector<LanguageDescription>& languages) {
  LayoutNames names;
  for (const LanguageDescription& language : languages) {
    if (!language.xkbLayout.empty()) names.emplace(LayoutIdentifier(language.localeId), language.xkbLayout);
  }
  return names;
}

std::vector<std::string> ConfiguredLayouts(std::string_view rulesNames) {
  // The third of the zero-ended fields: rules, model, layouts.
  std::string_view rest = rulesNames;
  for (int field = 0; field < 2; ++field) {
    const std::size_t end = rest.find('\0');
    if (end == std::string_view::npos) return {};
    rest.remove_prefix(end + 1);
  }
  const std::string_view layouts = rest.substr(0, rest.find('\0'));
  std::vector<std::string> names;
  if (layouts.empty()) return names;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = layouts.find(',', start);
    std::string_view name = layouts.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    names.emplace_back(name);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return names;
}

std::unique_ptr<XkbConnection> OpenXkbConnection(const std::string& displayName) {
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  int reason = 0;
  Display* display = XkbOpenDisplay(displayName.empty() ? nullptr : displayName.c_str(), nullptr, nullptr, &major,
                                    &minor, &reason);
  if (display == nullptr) return nullptr;
  return std::make_unique<XlibConnection>(display);
}

XkbKeyboardLayouts::XkbKeyboardLayouts(std::unique_ptr<XkbConnection> connection, LayoutNames names)
    : connection_(std::move(connection)), names_(std::move(names)) {}

XkbKeyboardLayouts::~XkbKeyboardLayouts() = default;

void XkbKeyboardLayouts::SetLayoutNames(LayoutNames names) { names_ = std::move(names); }

KeyboardLayoutHandle XkbKeyboardLayouts::LoadKeyboardLayout(const std::string& identifier, unsigned flags) {
  if (!connection_) return 0;
  const auto name = names_.find(identifier);
  if (name == names_.end()) return 0;
  const std::string& wanted = name->second;
  const std::optional<std::string> rulesNames = connection_->RulesNames();
  if (!rulesNames) return 0;
  const std::vector<std::string> layouts = ConfiguredLayouts(*rulesNames);
  for (int group = 0; group < static_cast<int>(layouts.size()) && group < kMaxGroups; ++group) {
    if (layouts[static_cast<std::size_t>(group)] != wanted) continue;
    const KeyboardLayoutHandle handle = static_cast<KeyboardLayoutHandle>(group) + 1;
    if ((flags & KLF_ACTIVATE) != 0) ActivateKeyboardLayout(handle, 0);
    return handle;
  }
  return 0;
}

KeyboardLayoutHandle XkbKeyboardLayouts::ActivateKeyboardLayout(KeyboardLayoutHandle layout, unsigned) {
  if (!connection_ || layout == 0 || layout > static_cast<KeyboardLayoutHandle>(kMaxGroups)) return 0;
  connection_->LockGroup(static_cast<int>(layout - 1));
  return layout;
}

std::unique_ptr<KeyboardLayouts> SystemKeyboardLayouts(std::string_view platformName) {
  if (platformName == "xcb") {
    if (std::unique_ptr<XkbConnection> connection = OpenXkbConnection()) {
      return std::make_unique<XkbKeyboardLayouts>(std::move(connection));
    }
  }
  return std::make_unique<NoKeyboardLayouts>();
}

}  // namespace mq::ui
