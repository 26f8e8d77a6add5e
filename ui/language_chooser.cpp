#include "ui/language_chooser.h"

#include <QCollator>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace mq::ui {
namespace {

constexpr int kLanguageRole = Qt::UserRole;

// Letter case and "ё" make no difference to a search.
QString Folded(const QString& text) {
  QString folded = text.toLower().trimmed();
  folded.replace(QChar(u'ё'), QChar(u'е'));
  return folded;
}

QString Folded(const std::string& text) { return Folded(QString::fromStdString(text)); }

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

bool IsHeading(const QModelIndex& index) { return index.isValid() && !index.data(kLanguageRole).isValid(); }

// The list whose cursor keys pass over the groups' headings. A heading
// cannot be disabled to that end: its languages would be disabled with it.
class LanguageList final : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    QModelIndex index = QTreeWidget::moveCursor(action, modifiers);
    if (!IsHeading(index)) return index;
    // Past the heading in the direction of the move; at either end of the
    // list, back to the nearest language.
    const bool up = action == MoveUp || action == MovePageUp || action == MovePrevious || action == MoveHome;
    QModelIndex beyond = up ? indexAbove(index) : indexBelow(index);
    if (!beyond.isValid()) beyond = up ? indexBelow(index) : indexAbove(index);
    return IsHeading(beyond) ? currentIndex() : beyond;
  }
};

}  // namespace

int SearchRank(const LanguageDescription& language, const QString& text) {
  const QString query = Folded(text);
  if (query.isEmpty()) return 1;
  const QString name = Folded(language.name);
  QStringList names{name, Folded(language.code)};
  for (const std::string& alias : language.aliases) names += Folded(alias);

  int rank = 0;
  for (const QString& each : names) {
    if (each == query) return 4;
    if (each.startsWith(query)) rank = 3;
  }
  if (rank > 0) return rank;
  static const QRegularExpression kNotWord(QStringLiteral("[^\\p{L}\\p{N}]+"));
  for (const QString& word : name.split(kNotWord, Qt::SkipEmptyParts)) {
    if (word.startsWith(query)) return 2;
  }
  const QString all = names.join(QLatin1Char(' '));
  for (const QString& word : query.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!all.contains(word)) return 0;
  }
  return 1;
}

LanguageChooser::LanguageChooser(const std::vector<LanguageDescription>& languages, QWidget* parent)
    : QWidget(parent), languages_(languages), items_(languages.size(), nullptr) {
  Find = new QLineEdit(this);
  Find->setObjectName(QStringLiteral("Find"));
  Find->setPlaceholderText(QStringLiteral("Найти: название или код"));
  Find->setClearButtonEnabled(true);
  Find->installEventFilter(this);

  List = new LanguageList(this);
  List->setObjectName(QStringLiteral("Languages"));
  List->setColumnCount(1);
  List->setHeaderHidden(true);
  List->setRootIsDecorated(false);
  List->setItemsExpandable(false);
  List->setExpandsOnDoubleClick(false);
  List->setSelectionMode(QAbstractItemView::SingleSelection);
  List->setUniformRowHeights(true);
  List->setIndentation(14);
  List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  List->installEventFilter(this);

  // The groups in their order, each language once, by name within its group;
  // a group not among them (none should be) goes last under its own name.
  std::vector<std::string> groups = LanguageGroups();
  for (const LanguageDescription& language : languages_) {
    if (std::find(groups.begin(), groups.end(), language.group) == groups.end()) groups.push_back(language.group);
  }
  QCollator collator{QLocale(QLocale::Russian)};
  for (const std::string& group : groups) {
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < languages_.size(); ++i) {
      if (languages_[i].group == group) members.push_back(i);
    }
    if (members.empty()) continue;
    std::stable_sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
      return collator.compare(QString::fromStdString(languages_[a].name), QString::fromStdString(languages_[b].name)) < 0;
    });
    // A heading is not chosen, nor stopped at by the arrow keys.
    auto* heading = new QTreeWidgetItem(List, QStringList{QString::fromStdString(group)});
    heading->setFlags(Qt::ItemIsEnabled);
    for (std::size_t index : members) {
      const LanguageDescription& language = languages_[index];
      auto* item = new QTreeWidgetItem(heading, QStringList{QString::fromStdString(language.name)});
      item->setData(0, kLanguageRole, static_cast<qulonglong>(index));
      QString names = QString::fromStdString(language.code);
      for (const std::string& alias : language.aliases) names += QStringLiteral(", ") + QString::fromStdString(alias);
      item->setToolTip(0, names);
      items_[index] = item;
    }
  }
  List->expandAll();
  Embolden();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(Find);
  layout->addWidget(List, 1);

  connect(Find, &QLineEdit::textChanged, this, [this](const QString& text) { Filter(text); });
  connect(List, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (LanguageOf(item) == nullptr) return;
    List->setCurrentItem(item);
    ChooseHighlighted();
  });
}

const LanguageDescription* LanguageChooser::LanguageOf(const QTreeWidgetItem* item) const {
  if (item == nullptr) return nullptr;
  const QVariant index = item->data(0, kLanguageRole);
  if (!index.isValid()) return nullptr;
  const auto i = static_cast<std::size_t>(index.toULongLong());
  return i < languages_.size() ? &languages_[i] : nullptr;
}

QTreeWidgetItem* LanguageChooser::ItemOf(const std::string& code) const {
  for (std::size_t i = 0; i < languages_.size(); ++i) {
    if (languages_[i].code == code) return items_[i];
  }
  return nullptr;
}

std::vector<QTreeWidgetItem*> LanguageChooser::VisibleLanguages() const {
  std::vector<QTreeWidgetItem*> visible;
  for (int g = 0; g < List->topLevelItemCount(); ++g) {
    const QTreeWidgetItem* heading = List->topLevelItem(g);
    for (int i = 0; i < heading->childCount(); ++i) {
      QTreeWidgetItem* item = heading->child(i);
      if (!item->isHidden()) visible.push_back(item);
    }
  }
  return visible;
}

void LanguageChooser::Filter(const QString& text) {
  QTreeWidgetItem* best = nullptr;
  int bestRank = 0;
  for (int g = 0; g < List->topLevelItemCount(); ++g) {
    QTreeWidgetItem* heading = List->topLevelItem(g);
    bool any = false;
    for (int i = 0; i < heading->childCount(); ++i) {
      QTreeWidgetItem* item = heading->child(i);
      const int rank = SearchRank(*LanguageOf(item), text);
      item->setHidden(rank == 0);
      any = any || rank > 0;
      if (rank > bestRank) {
        best = item;
        bestRank = rank;
      }
    }
    heading->setHidden(!any);
  }
  // Without a text the list is whole again, the chosen language highlighted.
  if (Folded(text).isEmpty()) best = ItemOf(chosen_);
  if (best == nullptr) {
    List->setCurrentItem(nullptr);
    List->clearSelection();
    return;
  }
  List->setCurrentItem(best);
  Reveal(best);
}

void LanguageChooser::Reveal(QTreeWidgetItem* item) {
  // Its group's heading too, where the list has room for both.
  if (item->parent() != nullptr) List->scrollToItem(item->parent());
  List->scrollToItem(item);
}

void LanguageChooser::MoveHighlight(int step) {
  const std::vector<QTreeWidgetItem*> visible = VisibleLanguages();
  if (visible.empty()) return;
  const auto at = std::find(visible.begin(), visible.end(), List->currentItem());
  std::ptrdiff_t position = at == visible.end() ? (step > 0 ? -1 : static_cast<std::ptrdiff_t>(visible.size()))
                                                 : at - visible.begin();
  position = std::clamp<std::ptrdiff_t>(position + step, 0, static_cast<std::ptrdiff_t>(visible.size()) - 1);
  QTreeWidgetItem* item = visible[static_cast<std::size_t>(position)];
  List->setCurrentItem(item);
  Reveal(item);
}

const LanguageDescription* LanguageChooser::Highlighted() const {
  const QTreeWidgetItem* item = List->currentItem();
  if (item == nullptr || item->isHidden() || !item->isSelected()) return nullptr;
  return LanguageOf(item);
}

void LanguageChooser::ChooseHighlighted() {
  const LanguageDescription* language = Highlighted();
  if (language != nullptr && OnChoose) OnChoose(*language);
}

void LanguageChooser::Embolden() {
  QFont bold = List->font();
  bold.setBold(true);
  for (int g = 0; g < List->topLevelItemCount(); ++g) List->topLevelItem(g)->setFont(0, bold);
  if (QTreeWidgetItem* item = ItemOf(chosen_)) item->setFont(0, bold);
}

void LanguageChooser::ShowChosen(const std::string& code) {
  // Back to the list's font, whatever it is by then.
  if (QTreeWidgetItem* previous = ItemOf(chosen_)) previous->setData(0, Qt::FontRole, QVariant());
  chosen_ = code;
  QTreeWidgetItem* item = ItemOf(code);
  if (item == nullptr) {
    List->clearSelection();
    return;
  }
  Embolden();
  // A language the find text hides is shown by emptying the field, which
  // highlights the chosen one.
  if (item->isHidden()) {
    Find->clear();
  } else {
    List->setCurrentItem(item);
    Reveal(item);
  }
}

void LanguageChooser::showEvent(QShowEvent* event) {
  // Shown at last at its own size: the highlighted language (chosen before)
  // is brought into view again, from the top of the list.
  QWidget::showEvent(event);
  if (QTreeWidgetItem* item = List->currentItem()) {
    List->scrollToTop();
    Reveal(item);
  }
}

bool LanguageChooser::eventFilter(QObject* watched, QEvent* event) {
  // The headings and the chosen language are the list's font in bold.
  if (watched == List && event->type() == QEvent::FontChange) Embolden();
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == Find) {
      switch (key->key()) {
        case Qt::Key_Down:
          MoveHighlight(1);
          return true;
        case Qt::Key_Up:
          MoveHighlight(-1);
          return true;
        case Qt::Key_Escape:
          if (Find->text().isEmpty()) break;
          Find->clear();
          return true;
        default:
          if (IsEnter(key)) {
            ChooseHighlighted();
            return true;
          }
      }
    } else if (watched == List && IsEnter(key)) {
      ChooseHighlighted();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mq::ui
