#include "ui/keyboard_layout.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace mq::ui {
namespace {

using namespace std::string_literals;

TEST(ConfiguredLayoutsTest, ReadsTheLayoutFieldOfTheRulesNames) {
  EXPECT_EQ(ConfiguredLayouts("evdev\0pc105\0us,de,lv\0,nodeadkeys,\0grp:alt_shift_toggle\0"s),
            (std::vector<std::string>{"us", "de", "lv"}));
  EXPECT_EQ(ConfiguredLayouts("evdev\0pc105\0fr\0\0\0"s), (std::vector<std::string>{"fr"}));
  EXPECT_EQ(ConfiguredLayouts("base\0pc105\0us, ru\0"s), (std::vector<std::string>{"us", "ru"}));
}

TEST(ConfiguredLayoutsTest, MalformedOrEmptyValuesGiveNoLayouts) {
  EXPECT_TRUE(ConfiguredLayouts("").empty());
  EXPECT_TRUE(ConfiguredLayouts("evdev\0pc105"s).empty());
  EXPECT_TRUE(ConfiguredLayouts("evdev\0pc105\0\0\0\0"s).empty());
}

LanguageDescription Language(const char* code, unsigned localeId, const char* xkbLayout) {
  LanguageDescription language;
  language.code = code;
  language.localeId = localeId;
  language.xkbLayout = xkbLayout;
  return language;
}

TEST(LayoutNamesTest, NameEveryIdentifierOfTheLanguagesTheFirstLanguageWinning) {
  const LayoutNames names = LayoutNamesOf({Language("english", 1033, "us"), Language("francais", 1036, "fr"),
                                           Language("norsk", 2068, "no"), Language("arabik", 1033, "ara"),
                                           Language("klingon", 1033, "")});
  EXPECT_EQ(names, (LayoutNames{{"00000409", "us"}, {"0000040C", "fr"}, {"00000814", "no"}}));
  EXPECT_TRUE(LayoutNamesOf({}).empty());
}

// Plays the X server: a fixed configuration, and a record of the locks.
class FakeConnection final : public XkbConnection {
 public:
  FakeConnection(std::optional<std::string> rulesNames, std::vector<int>& locks)
      : rulesNames_(std::move(rulesNames)), locks_(locks) {}
  std::optional<std::string> RulesNames() override { return rulesNames_; }
  void LockGroup(int group) override { locks_.push_back(group); }

 private:
  std::optional<std::string> rulesNames_;
  std::vector<int>& locks_;
};

const LayoutNames kNames = {{"00000409", "us"}, {"00000407", "de"}, {"0000040C", "fr"}, {"00000426", "lv"}};

class XkbKeyboardLayoutsTest : public ::testing::Test {
 protected:
  XkbKeyboardLayouts Layouts(std::optional<std::string> rulesNames) {
    return XkbKeyboardLayouts(std::make_unique<FakeConnection>(std::move(rulesNames), locks), kNames);
  }
  std::vector<int> locks;
};

TEST_F(XkbKeyboardLayoutsTest, LoadingAConfiguredLayoutWithActivateLocksItsGroup) {
  XkbKeyboardLayouts layouts = Layouts("evdev\0pc105\0us,de,lv\0\0\0"s);
  const KeyboardLayoutHandle handle = layouts.LoadKeyboardLayout("00000426", KLF_ACTIVATE | KLF_REPLACELANG);
  EXPECT_EQ(handle, 3u);
  EXPECT_EQ(locks, (std::vector<int>{2}));
  EXPECT_EQ(layouts.ActivateKeyboardLayout(handle, KLF_REORDER), handle);
  EXPECT_EQ(locks, (std::vector<int>{2, 2}));
}

TEST_F(XkbKeyboardLayoutsTest, LoadingWithoutActivateOnlyFindsTheGroup) {
  XkbKeyboardLayouts layouts = Layouts("evdev\0pc105\0us,de\0\0\0"s);
  EXPECT_EQ(layouts.LoadKeyboardLayout("00000407", 0), 2u);
  EXPECT_TRUE(locks.empty());
}

TEST_F(XkbKeyboardLayoutsTest, ALayoutTheUserHasNotConfiguredChangesNothing) {
  XkbKeyboardLayouts layouts = Layouts("evdev\0pc105\0us,de\0\0\0"s);
  const KeyboardLayoutHandle handle = layouts.LoadKeyboardLayout("0000040C", KLF_ACTIVATE | KLF_REPLACELANG);
  EXPECT_EQ(handle, 0u);
  EXPECT_EQ(layouts.ActivateKeyboardLayout(handle, KLF_REORDER), 0u);
  EXPECT_TRUE(locks.empty());
}

TEST_F(XkbKeyboardLayoutsTest, WithoutNamesFromTheLanguagesNoLayoutIsFound) {
  XkbKeyboardLayouts layouts(std::make_unique<FakeConnection>("evdev\0pc105\0us,de\0\0\0"s, locks));
  EXPECT_EQ(layouts.LoadKeyboardLayout("00000407", KLF_ACTIVATE), 0u);
  layouts.SetLayoutNames({{"00000407", "de"}});
  EXPECT_EQ(layouts.LoadKeyboardLayout("00000407", KLF_ACTIVATE), 2u);
  EXPECT_EQ(locks, (std::vector<int>{1}));
}

TEST_F(XkbKeyboardLayoutsTest, UnknownIdentifiersUnreadableConfigurationAndFifthGroupsChangeNothing) {
  EXPECT_EQ(Layouts("evdev\0pc105\0us\0\0\0"s).LoadKeyboardLayout("00000419", KLF_ACTIVATE), 0u);
  EXPECT_EQ(Layouts(std::nullopt).LoadKeyboardLayout("00000409", KLF_ACTIVATE), 0u);
  // XKB has four groups; a fifth name in the configuration is no group.
  EXPECT_EQ(Layouts("evdev\0pc105\0us,de,fr,it,lv\0\0\0"s).LoadKeyboardLayout("00000426", KLF_ACTIVATE), 0u);
  EXPECT_EQ(Layouts("evdev\0pc105\0us\0\0\0"s).ActivateKeyboardLayout(5, 0), 0u);
  EXPECT_TRUE(locks.empty());
}

TEST(NoKeyboardLayoutsTest, DoesNothing) {
  NoKeyboardLayouts layouts;
  EXPECT_EQ(layouts.LoadKeyboardLayout("00000409", KLF_ACTIVATE | KLF_REPLACELANG), 0u);
  EXPECT_EQ(layouts.ActivateKeyboardLayout(1, KLF_REORDER), 0u);
}

TEST(SystemKeyboardLayoutsTest, WithoutX11ThereIsNoService) {
  for (const char* platform : {"offscreen", "wayland", "minimal"}) {
    std::unique_ptr<KeyboardLayouts> layouts = SystemKeyboardLayouts(platform);
    EXPECT_NE(dynamic_cast<NoKeyboardLayouts*>(layouts.get()), nullptr) << platform;
  }
}

// A virtual X server of its own, on a display number it picks itself.
class VirtualXServer {
 public:
  VirtualXServer() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(pipeEnds[0]);
      const std::string fd = std::to_string(pipeEnds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "320x240x24",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeEnds[1]);
    std::string number;
    pollfd ready{pipeEnds[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 15000) > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    close(pipeEnds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~VirtualXServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  VirtualXServer(const VirtualXServer&) = delete;
  VirtualXServer& operator=(const VirtualXServer&) = delete;

  // Empty when the server did not start.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

TEST(XkbOnARealServerTest, LocksAConfiguredGroupAndLeavesTheConfigurationAlone) {
  VirtualXServer server;
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  std::unique_ptr<XkbConnection> connection = OpenXkbConnection(server.Display());
  ASSERT_NE(connection, nullptr);
  const std::optional<std::string> before = connection->RulesNames();
  ASSERT_TRUE(before.has_value());
  // The server's own keyboard: one group, "us".
  ASSERT_EQ(ConfiguredLayouts(*before), (std::vector<std::string>{"us"}));

  XkbKeyboardLayouts layouts(std::move(connection), kNames);
  const KeyboardLayoutHandle us = layouts.LoadKeyboardLayout("00000409", KLF_ACTIVATE | KLF_REPLACELANG);
  EXPECT_EQ(us, 1u);
  EXPECT_EQ(layouts.ActivateKeyboardLayout(us, KLF_REORDER), us);
  EXPECT_EQ(layouts.LoadKeyboardLayout("00000407", KLF_ACTIVATE | KLF_REPLACELANG), 0u);

  std::unique_ptr<XkbConnection> check = OpenXkbConnection(server.Display());
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->RulesNames(), before);
}

TEST(XkbOnARealServerTest, OnX11TheServiceIsXkb) {
  VirtualXServer server;
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  const char* previous = std::getenv("DISPLAY");
  const std::string saved = previous != nullptr ? previous : "";
  setenv("DISPLAY", server.Display().c_str(), 1);
  std::unique_ptr<KeyboardLayouts> layouts = SystemKeyboardLayouts("xcb");
  if (previous != nullptr) {
    setenv("DISPLAY", saved.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
  EXPECT_NE(dynamic_cast<XkbKeyboardLayouts*>(layouts.get()), nullptr);
}

TEST(XkbConnectionTest, NoServerNoConnection) {
  // A display where nothing listens.
  EXPECT_EQ(OpenXkbConnection(":65099"), nullptr);
}

}  // namespace
}  // namespace mq::ui
