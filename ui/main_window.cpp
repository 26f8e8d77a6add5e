#include "ui/main_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "ui/highlight.h"
#include "ui/input_text.h"
#include "ui/language_chooser.h"
#include "ui/widgets.h"

namespace mq::ui {
namespace {

// The original window's part (fields, picture, panel), then the chooser of
// every language to its right: 798 by 589 fits a 1366 by 768 screen with
// its title bar and a panel of the desktop.
constexpr int kPanelWidth = 530;
constexpr int kChooserLeft = 536;
constexpr int kChooserWidth = 256;
constexpr int kClientWidth = kChooserLeft + kChooserWidth + 6;
constexpr int kClientHeight = 589;
// 14544111 as 0x00BBGGRR: red 239, green 236, blue 221.
const QColor kFormColour(239, 236, 221);

// The panel: columns at these left edges, rows from 19 down, 22 apart.
constexpr int kButtonColumns[] = {2, 178, 353};
constexpr int kButtonTop = 19;
constexpr int kButtonWidth = 175;
constexpr int kButtonHeight = 22;

// The small pictures of the three panel columns: one drawing in three tints.
constexpr const char* kColumnTints[] = {"#3f6f9f", "#4f8a5b", "#b07a2a"};
constexpr const char* kPictureTintPlaceholder = "#808080";

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("NewtonTT"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(16);
  return font;
}

// The language buttons' captions: the window's font, where it is missing in
// its narrow cut, so that the longest caption fits the button.
QFont LanguageButtonFont() {
  QFont font;
  font.setFamilies({QStringLiteral("NewtonTT"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(16);
  return font;
}

// Where "Arial" is asked for: it, its metric twin, or the window's font.
QFont ArialFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(16);
  return font;
}

QByteArray ReadResource(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QIcon WindowIcon() {
  QSvgRenderer picture(QStringLiteral(":/pictures/morvalquine.svg"));
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// The input field's text: the document's paragraphs, and the line
// separators within them, become LF. Nothing else is changed.
std::u32string FieldText(const QPlainTextEdit* field) {
  QString text = field->document()->toRawText();
  for (QChar& c : text) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
  }
  return text.toStdU32String();
}

// Puts new text into the input field, keeping the caret at the same
// distance from the end of the text.
void SetFieldText(QPlainTextEdit* field, const std::u32string& text) {
  const int fromEnd = field->document()->characterCount() - 1 - field->textCursor().position();
  field->setPlainText(QString::fromStdU32String(text));
  QTextCursor caret = field->textCursor();
  caret.setPosition(std::clamp(field->document()->characterCount() - 1 - fromEnd, 0,
                               field->document()->characterCount() - 1));
  field->setTextCursor(caret);
}

QLabel* MakeLabel(const QString& caption, int left, int top, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QString Quoted(const std::string& text) { return QStringLiteral("«%1»").arg(QString::fromStdString(text)); }

QColor ColourOf(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace

TForm1::TForm1(std::string dataDirectory, KeyboardLayouts& keyboardLayouts, QWidget* parent)
    : QWidget(parent), dataDirectory_(std::move(dataDirectory)), keyboardLayouts_(keyboardLayouts) {
  Catalog = LanguageCatalog::Read(dataDirectory_, &catalogReport_);
  keyboardLayouts_.SetLayoutNames(LayoutNamesOf(Catalog.Languages()));
  BuildControls();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Morvalquine"));
  setWindowIcon(WindowIcon());
  // Fixed single border: the size cannot be changed, so there is nothing to
  // maximise.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kFormColour);
  setPalette(colours);
  setAutoFillBackground(true);
  setFont(WindowFont());

  headerPicture_ = std::make_unique<QSvgRenderer>(QStringLiteral(":/pictures/header.svg"));
  const QByteArray languagePicture = ReadResource(QStringLiteral(":/pictures/language.svg"));
  for (const char* tint : kColumnTints) {
    QByteArray tinted = languagePicture;
    tinted.replace(kPictureTintPlaceholder, tint);
    languagePictures_.push_back(std::make_unique<QSvgRenderer>(tinted));
  }

  // Created bottom to top: the first two labels lie under the picture, the
  // third above it, and every field, button and the group above them all.
  Label1 = MakeLabel(QStringLiteral("Оригинал"), 448, 8, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = MakeLabel(QStringLiteral("Перевод"), 440, 129, this);
  Label2->setObjectName(QStringLiteral("Label2"));

  Image1 = new PictureBox(headerPicture_.get(), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, -1, 529, 306);

  Label3 = MakeLabel(QStringLiteral("Не переключать раскладку"), 184, 271, this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->installEventFilter(this);

  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setGeometry(168, 24, 345, 105);
  Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo2->setTabChangesFocus(true);  // Tab moves on, as in every field of the window
  Memo2->installEventFilter(this);

  Button4 = new QPushButton(QStringLiteral("Очистить"), this);
  Button4->setObjectName(QStringLiteral("Button4"));
  Button4->setGeometry(168, 128, 105, 25);
  Button4->setAutoDefault(true);  // Enter on the focused button presses it
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

  Button1 = new QPushButton(QStringLiteral("Перевести"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(409, 129, 104, 24);
  Button1->setFont(ArialFont());
  {
    QPalette buttonColours = Button1->palette();
    buttonColours.setColor(QPalette::ButtonText, buttonColours.color(QPalette::WindowText));
    Button1->setPalette(buttonColours);
  }
  Button1->setAutoDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  Memo1 = new QTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(168, 152, 345, 121);
  Memo1->setFont(ArialFont());
  Memo1->document()->setDefaultFont(ArialFont());
  Memo1->setReadOnly(true);
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setFocusPolicy(Qt::StrongFocus);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
  Memo1->setTabChangesFocus(true);
  Memo1->setUndoRedoEnabled(false);

  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(168, 274, 14, 15);
  CheckBox1->setChecked(true);

  GroupBox1 = new PanelGroup(QStringLiteral("Транскрибировать с языка"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(0, 304, kPanelWidth + 2, 289);
  BuildPanel();

  GroupBox2 = new PanelGroup(QStringLiteral("Все языки"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(kChooserLeft, 0, kChooserWidth, kClientHeight - 4);
  Chooser = new LanguageChooser(Catalog.Languages(), GroupBox2);
  Chooser->setObjectName(QStringLiteral("Chooser"));
  Chooser->List->setFont(LanguageButtonFont());
  {
    const int captionHeight = QFontMetrics(GroupBox2->font()).height();
    Chooser->setGeometry(8, captionHeight + 4, kChooserWidth - 16, GroupBox2->height() - captionHeight - 12);
  }
  Chooser->OnChoose = [this](const LanguageDescription& language) { LanguageButtonClick(language); };

  // Tab order: Button1, Memo1, Button4, the language panel, the chooser's
  // find field and list, Memo2, CheckBox1.
  QWidget::setTabOrder(Button1, Memo1);
  QWidget::setTabOrder(Memo1, Button4);
  QWidget* previous = Button4;
  for (LanguageButton* button : SpeedButtons) {
    QWidget::setTabOrder(previous, button);
    previous = button;
  }
  QWidget::setTabOrder(previous, Chooser->Find);
  QWidget::setTabOrder(Chooser->Find, Chooser->List);
  QWidget::setTabOrder(Chooser->List, Memo2);
  QWidget::setTabOrder(Memo2, CheckBox1);
  Button1->setFocus();

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desktop = screen->availableGeometry();
    move(desktop.center() - QPoint(kClientWidth / 2, kClientHeight / 2));
  }
}

void TForm1::BuildPanel() {
  panel_ = new QButtonGroup(this);
  panel_->setExclusive(true);
  // A place is one button: a second language claiming it is offered in the
  // chooser only.
  std::set<std::pair<int, int>> taken;
  for (const LanguageDescription& language : Catalog.Languages()) {
    if (!language.panel) continue;
    const PanelPlace& place = *language.panel;
    if (place.column < 1 || place.column > 3 || place.row < 1 || place.row > 12) continue;
    if (!taken.emplace(place.column, place.row).second) continue;
    auto* button = new LanguageButton(QString::fromStdString(language.name),
                                      languagePictures_[static_cast<std::size_t>(place.column - 1)].get(), GroupBox1);
    // The button bears the name of its handler without "Click".
    QString name = QString::fromStdString(place.button);
    if (name.endsWith(QStringLiteral("Click"))) name.chop(5);
    button->setObjectName(name);
    button->setProperty("language", QString::fromStdString(language.code));
    button->setFont(LanguageButtonFont());
    button->setGeometry(kButtonColumns[place.column - 1], kButtonTop + (place.row - 1) * kButtonHeight, kButtonWidth,
                        kButtonHeight);
    panel_->addButton(button);
    const LanguageDescription* entry = &language;
    connect(button, &QAbstractButton::clicked, this, [this, entry] { LanguageButtonClick(*entry); });
    SpeedButtons.push_back(button);
  }
}

LanguageButton* TForm1::PanelButton(const std::string& code) const {
  const QString wanted = QString::fromStdString(code);
  for (LanguageButton* button : SpeedButtons) {
    if (button->property("language").toString() == wanted) return button;
  }
  return nullptr;
}

void TForm1::FormCreate() {
  Engine.reset();
  ShowCatalogProblems(this, dataDirectory_.empty() ? std::string(".") : dataDirectory_, Catalog.Empty(),
                      catalogReport_);
  // English, or the first language when the data offer no English. Its
  // handler runs before the layout table exists: no layout is touched,
  // whatever the check box says.
  const LanguageDescription* first = Catalog.Find(kDefaultLanguage);
  if (first == nullptr && !Catalog.Empty()) first = &Catalog.Languages().front();
  if (first != nullptr) {
    LanguageButtonClick(*first);
  } else {
    ShowChoice();
  }
  for (const LanguageDescription& language : Catalog.Languages()) {
    LayoutTable.emplace(language.localeId, LayoutIdentifier(language.localeId));
  }
  if (first != nullptr) CurrentLayout = LayoutTable.at(first->localeId);
}

void TForm1::LanguageButtonClick(const LanguageDescription& language) {
  ChosenLanguage = language.code;
  chosenLanguage_ = language;
  const auto layout = LayoutTable.find(language.localeId);
  CurrentLayout = layout == LayoutTable.end() ? std::string() : layout->second;
  try {
    ApplyLanguage();
  } catch (const std::exception& error) {
    // The load ended with an exception: the new engine stays, the keyboard
    // layout is not switched.
    ShowChoice();
    ShowException(this, error);
  }
  ShowChoice();
}

void TForm1::ApplyLanguage() {
  Engine.reset();
  Engine = std::make_unique<LinearMorvalquine>(dataDirectory_);
  const LoadReport report = Engine->LoadLanguage(*chosenLanguage_);
  if (!CheckBox1->isChecked()) {
    const KeyboardLayoutHandle layout =
        keyboardLayouts_.LoadKeyboardLayout(CurrentLayout, KLF_ACTIVATE | KLF_REPLACELANG);
    keyboardLayouts_.ActivateKeyboardLayout(layout, KLF_REORDER);
  }
  // The window shows the outcome before the dialog tells the details.
  ShowChoice();
  ShowLoadProblems(this, *chosenLanguage_, Engine->State(), report);
}

bool TForm1::LanguageUsable() const {
  return chosenLanguage_ && Engine && !Engine->LanguageCode.empty() &&
         (Engine->State() == LoadState::Loaded || Engine->State() == LoadState::PartlyLoaded);
}

void TForm1::ShowChoice() {
  // The panel: the chosen language's button down, or none for a language
  // without one.
  if (LanguageButton* button = chosenLanguage_ ? PanelButton(chosenLanguage_->code) : nullptr) {
    button->setChecked(true);
  } else if (QAbstractButton* down = panel_->checkedButton()) {
    panel_->setExclusive(false);
    down->setChecked(false);
    panel_->setExclusive(true);
  }
  Chooser->ShowChosen(chosenLanguage_ ? chosenLanguage_->code : std::string());

  QString title = QStringLiteral("Morvalquine");
  if (!chosenLanguage_) {
    title += QStringLiteral(" (нет языков)");
  } else {
    title += QStringLiteral(" — ") + QString::fromStdString(chosenLanguage_->name);
    if (!LanguageUsable()) {
      title += QStringLiteral(" (не загружен)");
    } else if (Engine->State() == LoadState::PartlyLoaded) {
      title += QStringLiteral(" (загружен не полностью)");
    }
  }
  setWindowTitle(title);
}

void TForm1::Label3Click() { CheckBox1->setChecked(!CheckBox1->isChecked()); }

void TForm1::Button4Click() {
  Memo1->clear();
  Memo2->clear();
}

UnicodeTranslation TForm1::TranslateText(const std::string& linesText) {
  if (!Engine) return {};
  return TranslateUnicode(*Engine, linesText);
}

void TForm1::Button1Click() {
  try {
    Memo1->clear();
    // A language that did not load translates nothing; the result field
    // says why rather than stay empty.
    if (!LanguageUsable()) {
      ListNote(chosenLanguage_
                   ? QStringLiteral("Язык %1 не загружен, переводить с него нельзя. Исправьте его файлы "
                                    "(ошибки перечислены при выборе языка) и выберите язык снова.")
                         .arg(Quoted(chosenLanguage_->name))
                   : QStringLiteral("Языков нет: в каталоге данных %1 нет ни одного описания языка.")
                         .arg(Quoted(dataDirectory_.empty() ? std::string(".") : dataDirectory_)));
      return;
    }
    std::u32string field = FieldText(Memo2);
    if (RemovePastedStyleNames(field)) SetFieldText(Memo2, field);

    UnicodeTranslation translation;
    try {
      const std::u32string spaced = SpaceAmpersands(field);
      if (spaced != field) {
        SetFieldText(Memo2, spaced);
        field = spaced;
      }
      std::u32string lines = LinesText(field);
      // An empty field gives no text, and no text gives no lines.
      if (!lines.empty()) {
        lines.resize(lines.size() - 2);  // the engine's caller adds the final line end
        translation = TranslateText(QString::fromStdU32String(lines).toStdString());
      }
    } catch (const std::exception& error) {
      ShowGlobalError(error.what());
      return;
    }
    ListResults(translation);
  } catch (const std::exception& error) {
    ShowException(this, error);
  }
}

void TForm1::ListResults(const UnicodeTranslation& translation) {
  // Every entry is the line, the line end it carries from the input, and the
  // line break the listing adds: an empty line follows every entry.
  QString listing;
  std::vector<std::u32string> lines;
  lines.reserve(translation.lines.size());
  for (const std::string& line : translation.lines) {
    const QString text = QString::fromStdString(line);
    listing += text;
    listing += QStringLiteral("\n\n");
    lines.push_back(text.toStdU32String());
  }

  // The listing goes in piece by piece, each differing stretch with its
  // colour: one pass, however many stretches there are.
  std::vector<ColouredStretch> stretches = DifferingStretches(lines);
  std::stable_sort(stretches.begin(), stretches.end(),
                   [](const ColouredStretch& a, const ColouredStretch& b) { return a.position < b.position; });
  Memo1->clear();
  QTextCursor cursor(Memo1->document());
  cursor.beginEditBlock();
  const QTextCharFormat plain;
  int written = 0;
  for (const ColouredStretch& stretch : stretches) {
    const int from = std::max(stretch.position, written);
    const int to = stretch.position + stretch.length;
    if (to <= from) continue;
    if (from > written) cursor.insertText(listing.mid(written, from - written), plain);
    QTextCharFormat colour;
    colour.setForeground(ColourOf(StretchColour(stretch.colourNumber)));
    cursor.insertText(listing.mid(from, to - from), colour);
    written = to;
  }
  if (written < listing.size()) cursor.insertText(listing.mid(written), plain);

  cursor.endEditBlock();
  if (translation.truncated) {
    // The number listed: a long text is cut well below kMaxResultLines.
    ListNote(QStringLiteral("Показаны не все варианты: их больше %1.").arg(translation.lines.size()));
  }
  Memo1->moveCursor(QTextCursor::Start);
}

void TForm1::ListNote(const QString& note) {
  QTextCharFormat format;
  format.setForeground(QColor(96, 96, 96));
  format.setFontItalic(true);
  QTextCursor cursor(Memo1->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(note, format);
  Memo1->moveCursor(QTextCursor::Start);
}

void TForm1::Memo3KeyDown(QKeyEvent*) {
  // Translates the text as it is; the line break goes in afterwards.
  Button1Click();
  QTextCursor caret = Memo2->textCursor();
  caret.insertBlock();
  Memo2->setTextCursor(caret);
  Memo2->ensureCursorVisible();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo2 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Memo3KeyDown(key);
      return true;
    }
  }
  if (watched == Label3 && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && Label3->rect().contains(mouse->position().toPoint())) {
      Label3Click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mq::ui
