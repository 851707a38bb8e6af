#include "dialogs/who_are_you_dlg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "engine/card_table.h"
#include "persist/player_name.h"
#include "persist/stats_store.h"

TWhoAreYouDlg* WhoAreYouDlg = nullptr;

namespace {
QLabel* boldLabel(QWidget* parent, const char* name, const char* text, int x, int y) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setFont(dialogFont(true));
  label->move(x, y);
  label->adjustSize();
  return label;
}
}  // namespace

TWhoAreYouDlg::TWhoAreYouDlg(QWidget* parent) : FormDialog(parent, "WhoAreYouDlg", 335, 238) {
  setWindowTitle(QStringLiteral("Who are you?"));
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(8, 8, 321, 185);

  Label1 = boldLabel(this, "Label1", "This game needs an identifier to keep track of you.", 24, 24);
  Label2 = boldLabel(this, "Label2", "An obvious choice would be your first name.", 24, 48);
  Label3 = boldLabel(this, "Label3", "Enter one below, or select from the list.", 24, 80);

  NameCombo = new QComboBox(this);
  NameCombo->setObjectName(QStringLiteral("NameCombo"));
  NameCombo->setEditable(true);
  NameCombo->setInsertPolicy(QComboBox::NoInsert);  // OK adds a new name itself
  // Names are told apart byte for byte: completing "bob" to "Bob", or a
  // prefix to the first longer name, would make some names impossible to enter.
  NameCombo->setCompleter(nullptr);
  NameCombo->lineEdit()->setMaxLength(MaxNameLength);
  NameCombo->view()->setFont(dialogFont());
  NameCombo->setGeometry(36, 116, 145, std::max(21, NameCombo->sizeHint().height()));
  // Return in the name field means OK, as in any dialog.
  connect(NameCombo->lineEdit(), &QLineEdit::returnPressed, this, [this] { OKBtn->click(); });

  AskChkBox = new QCheckBox(QStringLiteral("Ask at startup."), this);
  AskChkBox->setObjectName(QStringLiteral("AskChkBox"));
  AskChkBox->setChecked(true);
  const QSize ask = AskChkBox->sizeHint();
  AskChkBox->setGeometry(40, 156, std::max(97, ask.width()), std::max(17, ask.height()));
  connect(AskChkBox, &QCheckBox::clicked, this, &TWhoAreYouDlg::AskChkBoxClick);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &TWhoAreYouDlg::OKBtnClick);

  // The bold lines are wider in this font than the form allows: the frame and
  // the dialog grow to keep the same margin on the right as on the left.
  const int textRight = std::max({Label1->geometry().right(), Label2->geometry().right(),
                                  Label3->geometry().right()}) + 1;
  const int grow = std::max(0, textRight + 16 - (8 + 321));
  Bevel1->resize(321 + grow, 185);
  setClientSize(335 + grow, 238);
  OKBtn->setGeometry(131 + grow / 2, 204, 75, 25);

  FormCreate();
}

TWhoAreYouDlg::~TWhoAreYouDlg() {
  if (WhoAreYouDlg == this) WhoAreYouDlg = nullptr;
}

void TWhoAreYouDlg::FormCreate() {
  if (!cardTable || !statsStore) return;
  const int player = cardTable->player;
  // A name from the settings file may be longer than a typed one can be; the
  // field shows it whole so that OK without an edit keeps that player.
  int longest = MaxNameLength;
  for (const std::string& name : statsStore->names)
    longest = std::max(longest, static_cast<int>(shownName(name).size()));
  NameCombo->lineEdit()->setMaxLength(longest);
  for (int i = 0; i < PlayerSlots; ++i) {
    if (statsStore->name(i).empty()) continue;
    addName(statsStore->name(i));
    if (i == player) NameCombo->setCurrentIndex(NameCombo->count() - 1);
  }
  const bool named = player >= 0 && player < PlayerSlots && !statsStore->name(player).empty();
  NameCombo->setEditText(named ? shownName(statsStore->name(player)) : QStringLiteral("Default"));
  AskChkBox->setChecked(cardTable->askName);
}

void TWhoAreYouDlg::addName(const std::string& name) {
  NameCombo->addItem(shownName(name), QByteArray::fromStdString(name));
}

std::string TWhoAreYouDlg::chosenName() const {
  const QString typed = NameCombo->currentText();
  // A listed name stands for the bytes it was read from; the entry picked
  // comes first, for two names that look alike.
  const auto bytesOf = [this](int item) { return NameCombo->itemData(item).toByteArray().toStdString(); };
  const int picked = NameCombo->currentIndex();
  if (picked >= 0 && NameCombo->itemText(picked) == typed) return bytesOf(picked);
  for (int i = 0; i < NameCombo->count(); ++i)
    if (NameCombo->itemText(i) == typed) return bytesOf(i);
  return typed.left(MaxNameLength).toStdString();
}

void TWhoAreYouDlg::AskChkBoxClick() {
  if (cardTable) cardTable->askName = AskChkBox->isChecked();
}

void TWhoAreYouDlg::OKBtnClick() {
  const std::string name = chosenName();
  // An empty name would make a player the next new name takes over; keep the
  // player as it is instead.
  if (cardTable && statsStore && !name.empty()) {
    uncountPlayed();
    for (int i = 0; i < PlayerSlots; ++i) {
      std::string& slot = statsStore->name(i);
      if (slot.empty()) {
        slot = name;
        cardTable->player = i;
        addName(name);
        NameCombo->setCurrentIndex(NameCombo->count() - 1);
        break;
      }
      if (slot == name) {
        cardTable->player = i;
        break;
      }
    }
    countPlayed();
  }
  accept();
}
