// The home card: logo, heading, login box, list box, status line and footer.
#include "common/settings.h"
#include "common/url.h"
#include "widgets/builders.h"
#include "widgets/colours.h"
#include "launcher/launcher.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QImageReader>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QWidget* logo_strip() {
  auto* logo = new QLabel;
  logo->setAlignment(Qt::AlignCenter);
  logo->setFixedHeight(52);
  // Named, not guessed: guessing loads every installed image plugin first (about 25 ms).
  QImageReader reader(QStringLiteral(":/qwg_logo.png"), "png");
  reader.setAutoDetectImageFormat(false);
  const QPixmap pm = QPixmap::fromImage(reader.read());
  // Without a readable image the label stays empty but keeps its 52 pixels, so the card's layout
  // does not shift.
  if (!pm.isNull()) logo->setPixmap(pm.scaledToHeight(52, Qt::SmoothTransformation));
  logo->setStyleSheet(QStringLiteral("background: transparent;"));
  return logo;
}

// The line is simply the background of a frame one pixel high.
QFrame* rule() {
  auto* r = new QFrame;
  r->setFixedHeight(1);
  r->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(css(lc::LINE)));
  return r;
}
}  // namespace

// Must run before anything that writes to _status, _who or the two boxes, which is why start()
// calls it ahead of _load_session(). Both boxes are built once here; the flows afterwards only
// show, hide and refill them.
void Launcher::build_home() {
  _home = new QWidget(this);
  // The home widget has no background of its own, so bg_ shows around the card.
  _home->setAttribute(Qt::WA_TranslucentBackground);
  auto* centre = new QVBoxLayout(_home);
  centre->setAlignment(Qt::AlignCenter);

  auto* card = new QFrame;
  card->setObjectName(QStringLiteral("homeCard"));
  // The rule names this frame by its object name; without a selector it would also reach the
  // labels and fields inside the card.
  card->setStyleSheet(QStringLiteral("#homeCard { background: %1; border: 1px solid %2; border-radius: 16px; }")
                          .arg(css(lc::CARD), css(lc::LINE)));
  centre->addWidget(card, 0, Qt::AlignCenter);
  _panel = new QVBoxLayout(card);
  _panel->setContentsMargins(34, 28, 34, 28);
  _panel->setSpacing(10);
  // The two 34s repeat the side margins set above and must change with them: 560 + 34 + 34 = 628.
  card->setMinimumWidth(560 + 34 + 34);  // the content column is at least 560 wide

  _panel->addWidget(logo_strip());

  auto* heading = new QHBoxLayout;
  heading->addWidget(ui::_label(QStringLiteral("GAME LAUNCHER"), ui::_sans(800), 26, lc::INK), 0, Qt::AlignBottom);
  heading->addWidget(ui::_label(QStringLiteral("  RO Zodaro · make games like you play them"), ui::_sans(), 12, lc::MUTED), 0,
                     Qt::AlignBottom);
  // The stretch takes the spare width and pushes _who to the right edge.
  heading->addStretch(1);
  _who = ui::_label(QString(), ui::_sans(), 12, lc::MUTED);
  _who->setTextFormat(Qt::PlainText);  // service text, never markup
  heading->addWidget(_who, 0, Qt::AlignBottom);
  _panel->addLayout(heading);
  _panel->addWidget(rule());

  // One container for all the sign-in parts, so a single show() or hide() switches them together.
  _login_box = new QWidget;
  auto* login = new QVBoxLayout(_login_box);
  login->setContentsMargins(0, 0, 0, 0);
  login->setSpacing(10);
  login->addWidget(ui::_label(QStringLiteral("Sign in with your Quillwick account."), ui::_sans(), 14, lc::SOFT));
  auto* google = ui::_button(QStringLiteral("CONTINUE WITH GOOGLE"), true);
  connect(google, &QPushButton::clicked, this, &Launcher::_google_login);
  login->addWidget(google);
  login->addWidget(ui::_label(QStringLiteral("or with email"), ui::_sans(), 11, lc::MUTED));
  _email_edit = ui::_field(QStringLiteral("Email"));
  login->addWidget(_email_edit);
  _pass_edit = ui::_field(QStringLiteral("Password"), true);
  // Return in the password field does the same as pressing SIGN IN.
  connect(_pass_edit, &QLineEdit::returnPressed, this, &Launcher::_do_login);
  login->addWidget(_pass_edit);
  auto* sign_in = ui::_button(QStringLiteral("SIGN IN"), false);
  connect(sign_in, &QPushButton::clicked, this, &Launcher::_do_login);
  login->addWidget(sign_in);
  _panel->addWidget(_login_box);

  _list_box = new QWidget;
  _list_layout = new QVBoxLayout(_list_box);
  _list_layout->setContentsMargins(0, 0, 0, 0);
  _list_layout->setSpacing(8);
  // Hidden until there is an answer to show: projects_flow() reveals it once the request for the
  // games has returned.
  _list_box->hide();
  _panel->addWidget(_list_box);

  _status = ui::_label(QString(), ui::_sans(600), 13, lc::ACC);
  // This line can carry service text as well, such as the user code in waiting_text(), so it must
  // not be read as markup.
  _status->setTextFormat(Qt::PlainText);
  _panel->addWidget(_status);
  _panel->addWidget(ui::_label(QStringLiteral("Game Launcher v") + QStringLiteral(APP_VERSION) + QStringLiteral(" · RO Zodaro · ") +
                               url_host(SITE()),
                           ui::_sans(), 10, lc::MUTED));
  // _home sits in no layout, so its size is set by hand: here for the first time, then in
  // resizeEvent().
  _home->setGeometry(rect());
}
