#pragma once
// The application's root: the home card, the account, and at most one editor at a time.
#include "common/json_read.h"
#include "common/response.h"
#include "zevador_edit/model/editor_host.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>
#include <memory>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class QNetworkAccessManager;
class Editor;
class Browser;
class OpenTiming;

/// What the status line says when no fresh identity token could be had.
inline const QString kSessionExpired = QStringLiteral("Session expired, sign in again.");

class Launcher : public QWidget, public EditorHost {
  Q_OBJECT
 public:
  /// Builds the window from the user arguments (those after the lone "--").
  explicit Launcher(const QStringList& user_args, QWidget* parent = nullptr);
  ~Launcher() override;

  /// Runs the start-up steps; call once after construction.
  void start();

  // Account state.
  QString email;
  bool busy = false;
  QString _refresh_token, _id_token;
  double _id_token_exp = 0;

  // Home card parts other flows read and write.
  QWidget* _home = nullptr;
  QVBoxLayout* _panel = nullptr;
  QWidget* _login_box = nullptr;
  QWidget* _list_box = nullptr;
  QVBoxLayout* _list_layout = nullptr;
  QLineEdit* _email_edit = nullptr;
  QLineEdit* _pass_edit = nullptr;
  QLabel* _who = nullptr;
  QLabel* _status = nullptr;
  QPointer<Editor> _editor;

  /// The value of switch "--key": "1" when bare, the text after "=", or "".
  QString _arg(const QString& key) const;
  /// Creates the editor for a game and shows it over the home card.
  void _open_editor_data(const QString& id, Json payload);
  /// When the editor closes: the home card returns and the list reloads.
  void _edit_closed();
  /// After 0.8 s and one more frame, writes the window's image to path and quits.
  void _take_smoke_shot(const QString& path);

  // Service client and session.
  /// One request to GAPI + path; suspends the caller until the response record is ready.
  QCoro::Task<Response> _http(QString method, QString path, Json body = Json::object(), bool use_auth = true,
                              QString if_match = {});
  /// The editor's entry to the service: _http with the bearer token.
  QCoro::Task<Response> _ghttp(QString method, QString path, Json body = Json::object()) override;
  /// True when a usable identity token is held, refreshing it first when needed.
  QCoro::Task<bool> _ensure_token() override;
  QString identity_token() const override { return _id_token; }
  QString account_email() const override { return email; }
  void open_url(const QUrl& url) override;
  /// Reads the session file and the credential store into the account state.
  void _load_session();
  /// Writes the account state to the session file and the credential store.
  void _save_session();

  // Sign-in, game list, link scheme.
  void _do_login();
  void _google_login();
  /// Empties the account, writes the session and shows the login box.
  void _sign_out();
  void _load_projects();
  /// Fetches one game's payload and hands it to the editor; ignored while busy or editing.
  void _open_editor(const QString& id);
  /// Shows a game's kept versions in the list box, each restorable as a new save.
  void _show_versions(const QString& id, const QString& name);
  void _register_protocol();

  // Service settings; tests shorten the waits.
  int request_timeout_ms = 30000;
  /// The real length of one pause between link-code claims; the 600 s limit still counts 3 s a pause.
  int claim_pause_ms = 3000;
  /// How long start-up waits for the credential store before going on without it.
  int store_timeout_ms = 5000;
  /// Wall-clock time in Unix seconds, with fractions.
  std::function<double()> wall_clock;
  /// Where browser launches go (the desktop's browser unless replaced).
  std::shared_ptr<Browser> browser;

  /// The launcher's network access; requests made through it outlive a closed editor.
  QNetworkAccessManager* net() const { return net_; }

 signals:
  /// Emitted after a smoke shot was attempted, with whether the file was written.
  void smokeShotTaken(bool written);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  /// With an editor open, the editor closes first (saving as ◂ MY GAMES does); the window follows.
  void closeEvent(QCloseEvent* e) override;

 private:
  void build_home();
  void write_smoke_shot(const QString& path);

  // Service flows behind the void entries above.
  QCoro::Task<> login_flow(QString mail, QString password);
  QCoro::Task<> device_flow();
  /// How a run of link-code claims ended, with the approving answer.
  struct Claim {
    enum Outcome { Approved, Expired, TimedOut, Superseded } outcome;
    Json answer = Json::object();
  };
  QCoro::Task<Claim> poll_claims(std::string secret);
  void take_device_sign_in(const Json& answer);
  QCoro::Task<> projects_flow();
  QCoro::Task<> open_flow(QString id);
  QCoro::Task<> versions_flow(QString id, QString name);
  void show_versions(const QString& id, const QString& name, const Json& versions);
  /// Restores version vid as a new save, landing only on revision newest (the list's newest).
  QCoro::Task<> restore_flow(QString id, QString name, QString vid, QString when, int64_t newest);
  /// Takes idToken, refreshToken (or keeps the old one) and expiresIn from an answer.
  void take_tokens(const Json& answer, bool keep_refresh);
  /// Hides the login box, shows the account and loads the list after a sign-in.
  void signed_in();
  /// True (with a status line) when SITE may not receive secrets.
  bool site_refused();
  void clear_list();
  void show_games(const Json& games);
  void add_game_row(const Json& game);
  void add_list_footer();
  int sign_ins_ = 0;
  bool quit_after_editor_ = false;
  bool opened_from_switch_ = false;

  QStringList args_;
  QWidget* bg_ = nullptr;
  QNetworkAccessManager* net_ = nullptr;
  OpenTiming* open_timing_ = nullptr;  // GL_OPEN_PAINT: the opening's figure
};
