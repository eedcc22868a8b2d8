#include "zevador_edit/model/editor_model.h"

#include "common/settings.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/canvas_queries.h"
#include "zevador_edit/canvas/change_step.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/document/save_body.h"
#include "zevador_edit/model/editor_host.h"
#include "zevador_edit/model/mode_info.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/shelf/texture_cache.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTimer>

namespace {
// What one turn of the window's thread spends copying levels for the recovery writer.
constexpr std::chrono::microseconds kPrimeSlice{1000};

QString set_aside_text(const QString& aside) {
  return QStringLiteral("A kept copy of unsaved work could not be read; it was set aside as ") +
         QFileInfo(aside).fileName() + QStringLiteral(" and nothing of it was used.");
}
}  // namespace

EditorModel::EditorModel(QObject* parent)
    : QObject(parent),
      textures(std::make_unique<TextureCache>(doc, nullptr, TextureCache::Decoding::InBackground)),
      mode_(&workspace_modes().front()) {
  // Fetched art shows as soon as it lands, also while the frame clock stands still.
  connect(textures.get(), &TextureCache::arrived, this, [this] { note(Aspect::View); });
  connect(textures.get(), &TextureCache::too_heavy, this, [this](const QString& key) { _set_status(heavy_art_notice(key)); });
  doc.on_touch([this] { note_revision(); });
}

EditorModel::~EditorModel() = default;

void EditorModel::keep_recovery(EditorHost* host, const QString& id) {
  const QString email = host ? host->account_email() : QString();
  recovery_.reset();
  if (email.isEmpty()) return;
  recovery_ = std::make_unique<RecoveryStore>(recovery::Key::of(SITE(), email, id));
  recovery_->set_legacy_account(email);
  snapshots_ = {};
  texts_ = std::make_shared<BodyTexts>();
  snapshots_.pair(texts_->lost());
  recovery_->set_behind([lost = texts_->lost()] { return lost->any(); });
}

void EditorModel::setup(EditorHost* host, const QString& id, Json payload) {
  host_ = host;
  keep_recovery(host, id);
  RecoveryStore::Loaded kept;
  if (recovery_) kept = recovery_->load();
  const bool found = kept.kind == RecoveryStore::Loaded::Kind::found;
  // Work begun on the revision that is still stored is applied as it was; work whose game was
  // saved since (or that does not say where it began) waits for the creator's choice.
  const std::optional<int64_t> served = Document::revision_of(payload);
  const bool same_base = found && kept.rec.base_revision && served && *kept.rec.base_revision == *served;
  if (same_base) payload = recovery::apply_recovered(std::move(payload), kept.rec);
  doc.setup(id, std::move(payload));
  history.clear();
  canvas.last_tile = doc.default_tile.toStdString();
  if (recovery_) recovery_->set_base_revision(doc.base_revision);
  noted_rev_ = doc.revision();
  if (same_base) {
    // Work the service never confirmed is still unsaved, and stays kept until a save lands.
    doc.touch();
    opening_status_ = recovery::recovered_status(kept.rec.written);
  } else if (found) {
    offered = std::move(kept.rec);
    question = Question::recovery;
    opening_status_ = QStringLiteral("Pick which to keep: your unsaved changes from ") +
                      recovery::written_when(offered->written) + QStringLiteral(" or the game as saved now.");
  } else if (kept.kind == RecoveryStore::Loaded::Kind::set_aside) {
    opening_status_ = set_aside_text(kept.aside);
  }
  prime_recovery();
  note(kWholeFrame);
}

void EditorModel::reload(Json payload) {
  textures->clear();
  // Edits made while the payload travelled are newer than what it serves: they stay, still unsaved.
  if (doc.dirty() && payload.is_object()) {
    payload["def"] = doc.def;
    payload["studio"] = doc.studio;
  }
  const bool dirty = doc.dirty();
  doc.setup(doc.project_id, std::move(payload));
  if (dirty) doc.touch();
  noted_rev_ = doc.revision();
  if (recovery_) recovery_->set_base_revision(doc.base_revision);
  prime_recovery();
  canvas.cam = QPointF(0, 0);
  canvas::arm_tool(*this, canvas::move_tool_record());
  history.clear();
  _apply_mode();
}

void EditorModel::replace(Json payload) {
  textures->clear();
  doc.setup(doc.project_id, std::move(payload));
  doc.set_clean();
  noted_rev_ = doc.revision();
  if (recovery_) {
    recovery_->set_base_revision(doc.base_revision);
    recovery_->clear();
  }
  prime_recovery();
  canvas.cam = QPointF(0, 0);
  canvas::arm_tool(*this, canvas::move_tool_record());
  history.clear();
  _apply_mode();
}

void EditorModel::take_recovered(const recovery::Recovered& rec) {
  // The game as it is now, with the recovered definition, studio, name and view over it.
  Json payload = {{"palette", doc.palette},         {"placeables", doc.placeables},
                  {"levelPresets", doc.level_presets}, {"startScreenPresets", doc.start_presets},
                  {"template", doc.template_.toStdString()}};
  if (doc.base_revision) payload["revision"] = *doc.base_revision;
  doc.setup(doc.project_id, recovery::apply_recovered(std::move(payload), rec));
  history.clear();
  doc.touch();
  if (recovery_) recovery_->set_base_revision(doc.base_revision);
  prime_recovery();
  canvas::arm_tool(*this, canvas::move_tool_record());
  _apply_mode();
}

void EditorModel::ask(Question q) {
  question = q;
  deciding = false;
  if (q != Question::recovery) offered.reset();
  note(Aspect::Prompt);
}

void EditorModel::note(Aspects what) {
  if (what) emit changed(what);
}

QNetworkAccessManager* EditorModel::own_net() {
  if (!net_) net_ = new QNetworkAccessManager(this);
  return net_;
}

void EditorModel::note_revision() {
  compose_status();
  // Every change passes Document::touch(), which calls this: the store writes at most every 2 s.
  if (!recovery_ || noted_rev_ == doc.revision()) return;
  noted_rev_ = doc.revision();
  if (!doc.dirty()) return;
  // The UI thread copies only what changed since the last write; the writer's thread does the rest.
  recovery_->note_change([this] {
    auto snap = std::make_shared<BodySnapshot>(snapshots_.take(doc));
    return RecoveryStore::TextJob([snap, texts = texts_] { return texts->text(std::move(*snap)); });
  });
}

void EditorModel::prime_recovery() {
  // The writer learns the levels of a new document a slice per turn, while nothing waits on it,
  // so a write copies only the levels changed since instead of the whole game at once.
  if (!recovery_) return;
  const uint64_t round = ++prime_round_;
  QTimer::singleShot(0, this, [this, round] { prime_step(round); });
}

void EditorModel::prime_step(uint64_t round) {
  if (round != prime_round_ || !recovery_) return;
  bool done = false;
  auto snap = std::make_shared<BodySnapshot>(snapshots_.prime(doc, kPrimeSlice, done));
  if (!snap->levels.empty()) recovery_->on_writer([snap, texts = texts_] { texts->learn(std::move(*snap)); });
  if (!done) QTimer::singleShot(0, this, [this, round] { prime_step(round); });
}

void EditorModel::history_step(Json& level, const MapChange& change, StepWay way) {
  int index = -1;
  doc.level_by_key(doc.level_key(level), &index);
  touch_stepped_level(doc, level, change, way, recovery_ ? &snapshots_ : nullptr);
  // The canvas shows the level a step changed; the selection belonged to the one shown before.
  if (index >= 0 && index != doc.map_i) {
    doc.map_i = index;
    canvas.sel = Json::object();
    note(Aspect::Level | Aspect::Selection | Aspect::Shelf);
  }
}

int64_t EditorModel::save_room() {
  if (body_rev_ != doc.revision()) {
    body_bytes_ = int64_t(save_body_text(doc).size());
    body_rev_ = doc.revision();
  }
  return SAVE_BODY_MAX - body_bytes_;
}

void EditorModel::body_grew(int64_t rev_before, std::optional<int64_t> growth) {
  // The count follows an edit only when it was right just before it; otherwise it is counted anew
  // the next time a level must grow.
  if (growth && body_rev_ == rev_before) {
    body_bytes_ += *growth;
    body_rev_ = doc.revision();
  }
}

QString EditorModel::workspace_mode() const { return mode_->name; }
bool EditorModel::editing() const { return mode_->editing; }

void EditorModel::_set_mode(const QString& name) {
  // Only the switch --smoke-mode can ask for something else; such a mode leaves the editor as it is.
  const ModeInfo* m = find_mode(name);
  if (!m) return;
  mode_ = m;
  canvas::arm_tool(*this, canvas::move_tool_record());
  canvas.hover_cell = -1;
  inspector = {};
  _apply_mode();
}

void EditorModel::_apply_mode() {
  if (mode_->enter) mode_->enter(*this);
  _refresh_status();
  note(kWholeFrame);
}

void EditorModel::_set_status(const QString& text) {
  message_ = text;
  compose_status();
}

void EditorModel::compose_status() {
  const QString shown = doc.dirty() ? message_ + QStringLiteral("  ·  unsaved") : message_;
  if (status_ == shown) return;
  status_ = shown;
  note(Aspect::Status);
}

void EditorModel::_refresh_status() {
  QString msg;
  if (!mode_->status.isEmpty())
    msg = mode_->status;
  else if (!canvas.sel.empty())
    msg = canvas::selection_status(canvas.sel);
  else
    msg = canvas::tool_for(canvas.tool).status(canvas.tool);
  _set_status(msg);
}
