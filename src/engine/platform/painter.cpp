#include "engine/platform/painter.h"

#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/render/texture.h"

namespace dusk {
namespace {

constexpr DrawList::Rgba kUntinted{255, 255, 255, 255};
// The first picture is not held up; then so many states a frame.
constexpr int kRehearsalsPerPaint = 2;
// Software GL fills each pixel by itself, so a window larger than the game's own picture would slow every frame in
// proportion to its area. There the scene is drawn at the area of that picture and stretched over the window; the
// interface, whose text must stay sharp, keeps the window's own pixels.
constexpr float kLargestSceneArea = 1280 * 720;

// The programs, in the order in which a material is matched against them. Together with blending or not, the kind of
// page and the target, they make every state that a picture can draw with; the rehearsal meets them all.
struct Shading {
  const char* color;  // of each fragment
  bool (*draws)(const DrawList::Material& material);
  bool whitePageOnly;  // solid shapes are cut from the white page alone
};
enum : std::size_t { kGrey, kGeneral, kSolid, kPlain, kTinted };
const Shading kShadings[]{
    {"Grey(Texel() * gl_Color)", [](const DrawList::Material& material) { return material.grey; }, false},
    {"Texel() * gl_Color", [](const DrawList::Material& material) { return !material.flatColor; }, false},
    {"tint",
     [](const DrawList::Material& material) { return material.texture == Sprite::White().Data().texture.get(); }, true},
    {"Texel()", [](const DrawList::Material& material) { return material.flatColor == kUntinted; }, false},
    {"Texel() * tint", [](const DrawList::Material&) { return true; }, false},
};
static_assert(std::size(kShadings) == kTinted + 1);

// A page's kind is whether each side is a power of two.
constexpr unsigned kPageKinds = 4;
constexpr std::size_t kStates = std::size(kShadings) * 2 * kPageKinds * 2;

unsigned PageKind(glm::ivec2 size) {
  return unsigned{std::has_single_bit(unsigned(size.x))} | unsigned{std::has_single_bit(unsigned(size.y))} << 1;
}

glm::ivec2 PageOfKind(unsigned kind) { return {kind & 1 ? 2 : 3, kind & 2 ? 2 : 3}; }

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

constexpr const char* kVertexShader = R"(
void main() {
  gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
  gl_TexCoord[0] = gl_MultiTexCoord0;
  gl_FrontColor = gl_Color;
})";

constexpr const char* kFragmentPrelude = R"(
uniform sampler2D page;
uniform vec4 tint;
vec4 Texel() { return texture2D(page, gl_TexCoord[0].xy); }
vec4 Grey(vec4 color) { return vec4(dot(color.rgb, vec3(0.3, 0.59, 0.11)) * vec3(0.85, 0.83, 0.95), color.a); }
)";

void Attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

void SetRegion(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& region) {
  const glm::ivec2 corner(region.min), size(region.max - region.min);
  set(corner.x, corner.y, size.x, size.y);
}

bool IsSoftwareRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::string_view(name).starts_with("llvmpipe");
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Painter::Painter(bool onScreen) : programs_(CompileAll()), isSoftware_(IsSoftwareRenderer()) {
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const GLenum array : {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY}) glEnableClientState(array);
  if (onScreen && isSoftware_) PlanRehearsals();
}

std::size_t Painter::State::Index() const { return ((shading * 2 + blended) * kPageKinds + page) * 2 + onStage; }

// Software GL builds the code for a state the first time that it draws with it, which takes it tens of milliseconds.
// Left to the moment of need, the first line of a fight drawn without a picture, or its first plain rectangle, would
// stall that frame.
void Painter::PlanRehearsals() {
  for (unsigned kind = 0; kind < kPageKinds; ++kind) {
    GLuint page = 0;
    glGenTextures(1, &page);
    glBindTexture(GL_TEXTURE_2D, page);
    UploadWhole(Bitmap(PageOfKind(kind).x, PageOfKind(kind).y));
    rehearsalPages_.push_back(page);
  }
  SetStage({2, 2});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  rehearsed_.assign(kStates, false);
  toldUnrehearsed_.assign(kStates, false);
  const unsigned white = PageKind(Sprite::White().Data().texture->UploadedSize());
  // They are met from the back. Drawing into the stage makes states of their own, and any window may need the stage,
  // when its pictures run long, so they are met after those of the window itself.
  for (const bool onStage : {true, false}) {
    for (std::size_t shading = 0; shading < std::size(kShadings); ++shading) {
      for (const bool blended : {true, false}) {
        for (unsigned page = 0; page < kPageKinds; ++page) {
          if (kShadings[shading].whitePageOnly && page != white) continue;
          rehearsals_.push_back({shading, blended, page, onStage});
          rehearsed_[rehearsals_.back().Index()] = true;
        }
      }
    }
  }
}

// Triangles of no area, which only make it build the state.
void Painter::Rehearse() {
  const DrawList::Vertex corners[3]{};
  glVertexPointer(2, GL_FLOAT, sizeof(DrawList::Vertex), &corners->position);
  glTexCoordPointer(2, GL_FLOAT, sizeof(DrawList::Vertex), &corners->uv);
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex), &corners->color);
  for (int count = 0; count < kRehearsalsPerPaint && !rehearsals_.empty(); ++count) {
    const State state = rehearsals_.back();
    rehearsals_.pop_back();
    glBindFramebuffer(GL_FRAMEBUFFER, state.onStage ? stage_.framebuffer : 0);
    Use(state);
    glBindTexture(GL_TEXTURE_2D, rehearsalPages_[state.page]);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Sets the program and the blending of a state. A picture that meets a state for the first time stalls, so one that the
// rehearsal does not know is an error of ours.
const Painter::Program& Painter::Use(const State& state) {
  const std::size_t index = state.Index();
  if (!rehearsed_.empty() && !rehearsed_[index] && !toldUnrehearsed_[index]) {
    toldUnrehearsed_[index] = true;
    Log::Error(
        "A picture drew with a state that the window did not rehearse, and stalled: the program of \"{}\", {}, "
        "a page of kind {}, into the {}",
        kShadings[state.shading].color, state.blended ? "blended" : "opaque", state.page,
        state.onStage ? "stage" : "window");
  }
  glUseProgram(programs_[state.shading].id);
  (state.blended ? glEnable : glDisable)(GL_BLEND);
  return programs_[state.shading];
}

Painter::Program Painter::Compile(const char* colorExpression) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER,
         fmt::format("{}void main() {{ gl_FragColor = {}; }}", kFragmentPrelude, colorExpression).c_str());
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("The graphics driver does not support OpenGL 2.1");
  return {program, glGetUniformLocation(program, "tint")};
}

std::vector<Painter::Program> Painter::CompileAll() {
  std::vector<Program> programs;
  for (const Shading& shading : kShadings) programs.push_back(Compile(shading.color));
  return programs;
}

void Painter::Paint(DrawList& list, const TextureCache& textures, Color background, const Rect& viewport,
                    Vec2 surfaceSize) {
  paintBegan_ = Clock::now();
  const std::span<const DrawList::Batch> batches = list.Batches();
  const Vec2 size = viewport.Size();
  const glm::ivec2 stageSize = StageSize(size), drawn = DrawnSize(size);
  const std::size_t sceneBatches = drawn != glm::ivec2(size) ? list.InterfaceFrom() : 0;
  // While the scene is shrunk, whether it may grow back depends on what its parts cost, which is nothing where it has
  // no shapes. The stage is finished before it is stretched anyway whenever its last shapes were not flat.
  const bool timesParts = isSoftware_ && resolution_.Share() < 1;
  sceneMilliseconds_ = stretchMilliseconds_ = timesParts ? std::optional(0.0) : std::nullopt;
  sceneShare_ = timesParts && sceneBatches > 0 ? resolution_.Share() : 1;
  stretchedWhole_ = stageSize != glm::ivec2(size);
  // Making the stage takes a few milliseconds, which the picture that first needs it cannot spare; so a window on
  // screen makes its stage along with its first picture, and again when its size changes.
  if (!rehearsalPages_.empty() && stageSize != stage_.size) {
    SetStage(stageSize);
    Clear(background);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  const auto project = [&] {
    glLoadIdentity();
    glOrtho(0, list.Size().x, 0, list.Size().y, -1, 1);
  };
  drawCalls_ = 0;
  wasFlat_ = true;

  if (sceneBatches > 0) {
    SetStage(stageSize);
    glViewport(0, 0, drawn.x, drawn.y);
    if (!list.IsCovered()) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, 0, drawn.x, drawn.y);
      Clear(background);
      glDisable(GL_SCISSOR_TEST);
    }
    project();
    DrawBatches(batches.first(sceneBatches), textures, true);
    if (timesParts) sceneMilliseconds_ = FinishedSince();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  if (!viewport.Encloses({Vec2(0), surfaceSize})) {
    Clear({0, 0, 0, 1});
    glEnable(GL_SCISSOR_TEST);
    SetRegion(glScissor, viewport);
  }
  if (!list.IsCovered() && sceneBatches == 0) Clear(background);
  glDisable(GL_SCISSOR_TEST);
  SetRegion(glViewport, viewport);
  project();
  if (sceneBatches > 0) {
    ShowStage(list.Size(), drawn);
    if (timesParts) stretchMilliseconds_ = FinishedSince() - *sceneMilliseconds_;
  }
  DrawBatches(batches.subspan(sceneBatches), textures, false);
  if (paints_++ > 0) Rehearse();
}

// The largest that the scene is drawn at.
glm::ivec2 Painter::StageSize(Vec2 viewportSize) const {
  return glm::round(viewportSize * std::min(1.f, std::sqrt(kLargestSceneArea / (viewportSize.x * viewportSize.y))));
}

// The part of the stage that the last pictures leave time for; the whole viewport where there is no stage.
glm::ivec2 Painter::DrawnSize(Vec2 viewportSize) const {
  if (!isSoftware_) return glm::round(viewportSize);
  return glm::max(glm::round(Vec2(StageSize(viewportSize)) * resolution_.Share()), 1.f);
}

float Painter::ScenePixels(Vec2 viewportSize) const { return DrawnSize(viewportSize).x / viewportSize.x; }

void Painter::DrawBatches(std::span<const DrawList::Batch> batches, const TextureCache& textures, bool onStage) {
  for (const auto& [material, vertices, areas] : batches) {
    // Mesa takes its fast path only for tiles that hold nothing but upright rectangles: let it have them alone.
    // A mere flush would have it queue passes, each of which holds on to its textures long after they are deleted.
    if (isSoftware_ && material.flatColor.has_value() != wasFlat_) glFinish();
    wasFlat_ = material.flatColor.has_value();

    const auto shading = std::ranges::find_if(kShadings, [&](const Shading& each) { return each.draws(material); });
    const Program& program = Use({static_cast<std::size_t>(shading - std::begin(kShadings)), material.blended,
                                  PageKind(material.texture->UploadedSize()), onStage});
    if (const auto& color = material.flatColor) {
      glUniform4f(program.tint, (*color)[0] / 255.f, (*color)[1] / 255.f, (*color)[2] / 255.f, (*color)[3] / 255.f);
    }
    textures.Bind(*material.texture);
    glVertexPointer(2, GL_FLOAT, sizeof(DrawList::Vertex), &vertices.data()->position);
    glTexCoordPointer(2, GL_FLOAT, sizeof(DrawList::Vertex), &vertices.data()->uv);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex), &vertices.data()->color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls_;
  }
}

// Binds the stage, of that size.
void Painter::SetStage(glm::ivec2 size) {
  if (!stage_.framebuffer) {
    glGenFramebuffers(1, &stage_.framebuffer);
    glGenTextures(1, &stage_.texture);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, stage_.framebuffer);
  if (size == stage_.size) return;
  stage_.size = size;
  glBindTexture(GL_TEXTURE_2D, stage_.texture);
  // In the order of the pages, which is also the fastest to stretch.
  UploadWhole(size.x, size.y, nullptr);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, stage_.texture, 0);
}

// The part of the stage that was drawn, stretched over the whole picture, opaque and upright, which is the fastest
// thing to draw. Beyond a part smaller than the stage lies an older picture, which filtering must not reach: its far
// edges are half a texel in.
void Painter::ShowStage(Vec2 listSize, glm::ivec2 drawn) {
  if (isSoftware_ && !wasFlat_) glFinish();
  wasFlat_ = true;
  const Vec2 shown = (Vec2(drawn) - Vec2(glm::lessThan(drawn, stage_.size)) * 0.5f) / Vec2(stage_.size);
  const auto corner = [&](float x, float y) {
    return DrawList::Vertex{listSize * Vec2(x, y), shown * Vec2(x, y), kUntinted};
  };
  const DrawList::Vertex corners[]{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
  Use({kPlain, false, PageKind(stage_.size), false});
  glBindTexture(GL_TEXTURE_2D, stage_.texture);
  glVertexPointer(2, GL_FLOAT, sizeof(DrawList::Vertex), &corners->position);
  glTexCoordPointer(2, GL_FLOAT, sizeof(DrawList::Vertex), &corners->uv);
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex), &corners->color);
  glDrawArrays(GL_TRIANGLES, 0, std::size(corners));
  ++drawCalls_;
}

Bitmap Painter::Read(const Rect& viewport) const {
  const glm::ivec2 corner(viewport.min), size(viewport.max - viewport.min);
  Bitmap bitmap(size.x, size.y);
  glReadPixels(corner.x, corner.y, size.x, size.y, GL_BGRA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(bitmap.Row(y), bitmap.Row(y + 1), bitmap.Row(size.y - 1 - y));
  return bitmap;
}

double Painter::FinishedSince() {
  glFinish();
  wasFlat_ = true;
  return MillisecondsSince(*paintBegan_);
}

void Painter::Finish() {
  glFinish();
  if (!paintBegan_ || !isSoftware_) return;
  const double milliseconds = MillisecondsSince(*std::exchange(paintBegan_, std::nullopt));
  resolution_.Note(
      {milliseconds, sceneMilliseconds_.value_or(milliseconds), stretchMilliseconds_.value_or(0), stretchedWhole_});
}

void Painter::BeforePresent() {
  if (isSoftware_) Finish();
}

void Painter::NoteDrawing(double milliseconds) { resolution_.Note({.milliseconds = milliseconds}); }

}  // namespace dusk
