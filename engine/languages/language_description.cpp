#include "engine/languages/language_description.h"

#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "platform/file_read.h"

namespace mq {
namespace {

constexpr std::size_t kMaxCodeLength = 32;

int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

std::u32string Characters(std::string_view utf8) { return platform::ToCharacters(utf8).value_or(std::u32string()); }

// Reads one description, noting every problem; the caller keeps the result
// only when there was none.
class DescriptionReader {
 public:
  DescriptionReader(const std::string& path, LoadReport& report) : path_(path), report_(report) {}

  void Problem(int line, const std::string& message) {
    report_.Add(path_, line, message);
    ++problems_;
  }
  int Problems() const { return problems_; }

  // The keys a table may hold; any other is a mistake worth telling.
  void OnlyKeys(const toml::table& table, std::initializer_list<std::string_view> known, const std::string& where) {
    for (const auto& [key, value] : table) {
      if (std::find(known.begin(), known.end(), key.str()) == known.end()) {
        Problem(LineOf(value), "неизвестный ключ «" + std::string(key.str()) + "»" + where);
      }
    }
  }

  std::optional<std::string> Text(const toml::table& table, std::string_view key, bool required, int line) {
    const toml::node* node = table.get(key);
    if (node == nullptr) {
      if (required) Problem(line, "нет ключа «" + std::string(key) + "»");
      return std::nullopt;
    }
    const auto* text = node->as_string();
    if (text == nullptr || text->get().empty()) {
      Problem(LineOf(*node), "«" + std::string(key) + "» должен быть непустой строкой в кавычках");
      return std::nullopt;
    }
    return text->get();
  }

  std::optional<std::int64_t> Number(const toml::table& table, std::string_view key, bool required, int line) {
    const toml::node* node = table.get(key);
    if (node == nullptr) {
      if (required) Problem(line, "нет ключа «" + std::string(key) + "»");
      return std::nullopt;
    }
    const auto* number = node->as_integer();
    if (number == nullptr) {
      Problem(LineOf(*node), "«" + std::string(key) + "» должен быть целым числом");
      return std::nullopt;
    }
    return number->get();
  }

  void ReadAlphabet(const toml::table& alphabet, int line, LanguageDescription& out) {
    OnlyKeys(alphabet, {"code-page", "base", "letters", "same", "normalization", "outside"}, " в [alphabet]");
    const std::optional<std::int64_t> codePage = Number(alphabet, "code-page", false, line);
    const toml::node* letters = alphabet.get("letters");
    if (codePage) {
      if (letters != nullptr || alphabet.contains("same") || alphabet.contains("base")) {
        Problem(line, "в [alphabet] либо «code-page», либо таблица букв («letters», «same», «base»)");
        return;
      }
      if (!platform::IsSupportedCodePage(static_cast<int>(*codePage))) {
        Problem(LineOf(*alphabet.get("code-page")),
                "кодовая страница " + std::to_string(*codePage) + " не поддерживается (1250, 1251, 1252, 1253, 1254, 1257, 1258)");
        return;
      }
      out.codePage = static_cast<int>(*codePage);
      out.input = platform::SharedCodePage(out.codePage);
      return;
    }
    if (letters == nullptr) {
      Problem(line, "в [alphabet] нужна «code-page» или список букв «letters»");
      return;
    }

    platform::CharacterTable table;
    if (std::optional<std::int64_t> base = Number(alphabet, "base", false, line)) table.base = static_cast<int>(*base);
    const auto* list = letters->as_array();
    if (list == nullptr) {
      Problem(LineOf(*letters), "«letters» должен быть списком строк: [\"Ə ə\", \"ğ\"]");
      return;
    }
    for (const toml::node& item : *list) {
      const auto* text = item.as_string();
      std::vector<std::u32string> parts;
      if (text != nullptr) {
        std::u32string all = Characters(text->get());
        std::u32string part;
        for (char32_t c : all) {
          if (c == U' ') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
          } else {
            part.push_back(c);
          }
        }
        if (!part.empty()) parts.push_back(part);
      }
      if (parts.empty() || parts.size() > 2) {
        Problem(LineOf(item), "буква пишется как \"Ə ə\" (заглавная и строчная через пробел) или \"ა\" (без регистра)");
        continue;
      }
      table.letters.push_back({parts[0], parts.size() == 2 ? parts[1] : std::u32string(), LineOf(item)});
    }
    if (const toml::node* same = alphabet.get("same")) {
      const auto* pairs = same->as_table();
      if (pairs == nullptr) {
        Problem(LineOf(*same), "«same» должен быть таблицей: { \"ä\" = \"ə\" }");
      } else {
        for (const auto& [key, value] : *pairs) {
          const auto* to = value.as_string();
          if (to == nullptr) {
            Problem(LineOf(value), "в «same» значение должно быть строкой");
            continue;
          }
          table.same.push_back({Characters(key.str()), Characters(to->get()), LineOf(value)});
        }
      }
    }
    if (std::optional<std::string> normalization = Text(alphabet, "normalization", false, line)) {
      if (*normalization == "composed") {
        table.normalization = platform::CharacterTable::Normalization::Composed;
      } else if (*normalization == "decomposed") {
        table.normalization = platform::CharacterTable::Normalization::Decomposed;
      } else {
        Problem(LineOf(*alphabet.get("normalization")), "«normalization» бывает \"composed\" или \"decomposed\"");
      }
    }
    if (std::optional<std::string> outside = Text(alphabet, "outside", false, line)) {
      if (*outside == "nearest") {
        table.outside = platform::CharacterTable::Outside::Nearest;
      } else if (*outside == "keep") {
        table.outside = platform::CharacterTable::Outside::Keep;
      } else {
        table.outside = platform::CharacterTable::Outside::Character;
        table.outsideCharacter = Characters(*outside);
      }
    }
    if (problems_ > 0) return;
    try {
      out.input = platform::CodePage::FromTable(table);
      out.codePage = 0;
    } catch (const platform::CharacterTableError& error) {
      Problem(error.Line() > 0 ? error.Line() : line, std::string("таблица алфавита: ") + error.what());
    }
  }

 private:
  const std::string& path_;
  LoadReport& report_;
  int problems_ = 0;
};

}  // namespace

const std::vector<std::string>& LanguageGroups() {
  static const std::vector<std::string> groups{
      "Западная Европа", "Скандинавия",   "Центральная Европа", "Балканы",       "Восточная Европа",
      "Кавказ и Средняя Азия", "Восточная Азия", "Южная и Юго-Восточная Азия", "Ближний Восток", "другие",
  };
  return groups;
}

bool IsLanguageCode(std::string_view code) {
  if (code.empty() || code.size() > kMaxCodeLength) return false;
  return std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

std::optional<LanguageDescription> ParseLanguageDescription(std::string_view text, const std::string& code,
                                                            const std::string& path, LoadReport& report) {
  DescriptionReader reader(path, report);
  if (!IsLanguageCode(code)) {
    reader.Problem(0, "«" + code + "» не годится как код языка: строчные латинские буквы, цифры, «-» и «_»");
    return std::nullopt;
  }
  toml::parse_result parsed = toml::parse(text, path);
  if (!parsed) {
    const toml::parse_error& error = parsed.error();
    reader.Problem(static_cast<int>(error.source().begin.line),
                   "описание языка не читается: " + std::string(error.description()));
    return std::nullopt;
  }
  const toml::table& root = parsed.table();

  LanguageDescription out;
  out.code = code;
  out.file = path;
  reader.OnlyKeys(root, {"name", "aliases", "group", "keyboard", "panel", "alphabet"}, "");
  if (std::optional<std::string> name = reader.Text(root, "name", true, 1)) out.name = *name;
  if (std::optional<std::string> group = reader.Text(root, "group", true, 1)) {
    const std::vector<std::string>& groups = LanguageGroups();
    if (std::find(groups.begin(), groups.end(), *group) == groups.end()) {
      std::string known;
      for (const std::string& g : groups) known += (known.empty() ? "" : ", ") + g;
      reader.Problem(LineOf(*root.get("group")), "неизвестная группа «" + *group + "»; группы: " + known);
    }
    out.group = *group;
  }
  if (const toml::node* aliases = root.get("aliases")) {
    const auto* list = aliases->as_array();
    if (list == nullptr) {
      reader.Problem(LineOf(*aliases), "«aliases» должен быть списком строк: [\"de\", \"german\"]");
    } else {
      for (const toml::node& item : *list) {
        const auto* alias = item.as_string();
        if (alias == nullptr || alias->get().empty() || alias->get().size() > kMaxCodeLength ||
            alias->get().find_first_of(" /\\") != std::string::npos) {
          reader.Problem(LineOf(item), "другое имя языка — непустая строка без пробелов и «/»");
          continue;
        }
        out.aliases.push_back(alias->get());
      }
    }
  }
  if (const toml::node* keyboard = root.get("keyboard")) {
    const auto* table = keyboard->as_table();
    if (table == nullptr) {
      reader.Problem(LineOf(*keyboard), "«keyboard» пишется как { layout = \"de\", locale = 1031 }");
    } else {
      reader.OnlyKeys(*table, {"layout", "locale"}, " в «keyboard»");
      if (std::optional<std::string> layout = reader.Text(*table, "layout", true, LineOf(*keyboard))) {
        out.xkbLayout = *layout;
      }
      if (std::optional<std::int64_t> locale = reader.Number(*table, "locale", true, LineOf(*keyboard))) {
        if (*locale <= 0 || *locale > 0xFFFF) {
          reader.Problem(LineOf(*keyboard), "«locale» — номер языка Windows от 1 до 65535");
        } else {
          out.localeId = static_cast<unsigned>(*locale);
        }
      }
    }
  }
  if (const toml::node* panel = root.get("panel")) {
    const auto* table = panel->as_table();
    if (table == nullptr) {
      reader.Problem(LineOf(*panel), "«panel» пишется как { column = 1, row = 7, button = \"SpeedButton7Click\" }");
    } else {
      reader.OnlyKeys(*table, {"column", "row", "button"}, " в «panel»");
      PanelPlace place;
      const std::optional<std::int64_t> column = reader.Number(*table, "column", true, LineOf(*panel));
      const std::optional<std::int64_t> row = reader.Number(*table, "row", true, LineOf(*panel));
      if (column && row) {
        if (*column < 1 || *column > 3 || *row < 1 || *row > 12) {
          reader.Problem(LineOf(*panel), "на панели три столбца по двенадцать кнопок");
        }
        place.column = static_cast<int>(*column);
        place.row = static_cast<int>(*row);
      }
      place.button = reader.Text(*table, "button", false, LineOf(*panel)).value_or("language_" + code);
      out.panel = place;
    }
  }
  if (const toml::node* alphabet = root.get("alphabet")) {
    if (const auto* table = alphabet->as_table()) {
      reader.ReadAlphabet(*table, LineOf(*alphabet), out);
    } else {
      reader.Problem(LineOf(*alphabet), "«alphabet» должен быть разделом [alphabet]");
    }
  } else {
    reader.Problem(1, "нет раздела [alphabet]");
  }
  if (reader.Problems() > 0) return std::nullopt;
  return out;
}

std::optional<LanguageDescription> ReadLanguageDescription(const std::string& path, const std::string& code,
                                                           LoadReport& report) {
  std::optional<std::string> text = platform::ReadWholeFile(path);
  if (!text) {
    report.Add(path, 0, "не удаётся прочитать описание языка");
    return std::nullopt;
  }
  return ParseLanguageDescription(*text, code, path, report);
}

}  // namespace mq
