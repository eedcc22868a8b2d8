#include "zevador_edit/model/editor_model.h"

#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/canvas_queries.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/document/save_body.h"
#include "zevador_edit/model/editor_host.h"
#include "zevador_edit/model/mode_info.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/shelf/texture_cache.h"

#include <QNetworkAccessManager>

#include <optional>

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

void EditorModel::setup(EditorHost* host, const QString& id, Json payload) {
  host_ = host;
  const QString account = host ? host->account_email() : QString();
  std::optional<recovery::Recovered> kept;
  if (!account.isEmpty()) {
    recovery_ = std::make_unique<RecoveryStore>(account, id);
    kept = recovery_->load();
  }
  if (kept) payload = recovery::apply_recovered(std::move(payload), *kept);
  doc.setup(id, std::move(payload));
  history.clear();
  canvas.last_tile = doc.default_tile.toStdString();
  if (kept) {
    // Work the service never confirmed is still unsaved, and stays kept until a save lands.
    doc.touch();
    opening_status_ = recovery::recovered_status(kept->written);
  }
  noted_rev_ = kept ? -1 : doc.revision();
  note(kWholeFrame);
}

void EditorModel::reload(Json payload) {
  textures->clear();
  // Edits made while the payload travelled are newer than what it serves: they stay, still unsaved.
  if (doc.dirty() && payload.is_object()) {
    payload["def"] = doc.def;
    payload["studio"] = doc.studio;
  }
  doc.setup(doc.project_id, std::move(payload));
  noted_rev_ = doc.revision();
  canvas.cam = QPointF(0, 0);
  canvas::arm_tool(*this, canvas::move_tool_record());
  history.clear();
  _apply_mode();
}

void EditorModel::note(Aspects what) {
  if (what) emit changed(what);
}

QNetworkAccessManager* EditorModel::own_net() {
  if (!net_) net_ = new QNetworkAccessManager(this);
  return net_;
}

void EditorModel::note_revision() {
  // Every change passes Document::touch(), which calls this: the store writes at most every 2 s.
  if (!recovery_ || noted_rev_ == doc.revision()) return;
  noted_rev_ = doc.revision();
  if (doc.dirty()) recovery_->note_change([this] { return save_body(doc); });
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
  if (status_ == text) return;
  status_ = text;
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
  if (doc.dirty()) msg += QStringLiteral("  ·  unsaved");
  _set_status(msg);
}
