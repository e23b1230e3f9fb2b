#include "engine/platform/painter.h"

#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace dusk {
namespace {

constexpr DrawList::Rgba kUntinted{255, 255, 255, 255};
// The first picture is not held up; then so many states a frame.
constexpr int kRehearsalsPerPaint = 2;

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

Painter::Painter(bool rehearses)
    : general_(Compile("Texel() * gl_Color")),
      grey_(Compile("Grey(Texel() * gl_Color)")),
      plain_(Compile("Texel()")),
      tinted_(Compile("Texel() * tint")),
      solid_(Compile("tint")),
      isSoftware_(IsSoftwareRenderer()) {
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const GLenum array : {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY}) glEnableClientState(array);
  if (rehearses && isSoftware_) PlanRehearsals();
}

// Software GL builds the code for a state (the program, the blending and the kind of page) the first time that it
// draws with it, which takes it tens of milliseconds. A page's kind is whether each side is a power of two; solid
// shapes use a page of 2 by 2. Left to the moment of need, the first line of a fight drawn without a picture, or its
// first plain rectangle, would stall that frame.
void Painter::PlanRehearsals() {
  std::vector<unsigned> pages;
  for (const glm::ivec2 size : {glm::ivec2(2, 2), {3, 2}, {2, 3}, {3, 3}}) {
    GLuint page = 0;
    glGenTextures(1, &page);
    glBindTexture(GL_TEXTURE_2D, page);
    UploadWhole(Bitmap(size.x, size.y));
    pages.push_back(page);
  }
  for (const bool blended : {true, false}) {
    rehearsals_.push_back({&solid_, pages.front(), blended});
    for (const Program* program : {&general_, &grey_, &plain_, &tinted_}) {
      for (const unsigned page : pages) rehearsals_.push_back({program, page, blended});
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
    const auto [program, page, blended] = rehearsals_.back();
    rehearsals_.pop_back();
    glUseProgram(program->id);
    (blended ? glEnable : glDisable)(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, page);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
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

const Painter::Program& Painter::ProgramFor(const DrawList::Material& material) const {
  if (material.grey) return grey_;
  if (!material.flatColor) return general_;
  if (material.texture == Sprite::White().Data().texture.get()) return solid_;
  return material.flatColor == kUntinted ? plain_ : tinted_;
}

void Painter::Paint(DrawList& list, const TextureCache& textures, Color background, const Rect& viewport,
                    Vec2 surfaceSize) {
  if (!viewport.Encloses({Vec2(0), surfaceSize})) {
    Clear({0, 0, 0, 1});
    glEnable(GL_SCISSOR_TEST);
    SetRegion(glScissor, viewport);
  }
  if (!list.IsCovered()) Clear(background);
  glDisable(GL_SCISSOR_TEST);
  SetRegion(glViewport, viewport);
  glLoadIdentity();
  glOrtho(0, list.Size().x, 0, list.Size().y, -1, 1);

  drawCalls_ = 0;
  bool wasFlat = true;
  for (const auto& [material, vertices, areas] : list.Batches()) {
    // Mesa takes its fast path only for tiles that hold nothing but upright rectangles: let it have them alone.
    // A mere flush would have it queue passes, each of which holds on to its textures long after they are deleted.
    if (isSoftware_ && material.flatColor.has_value() != wasFlat) glFinish();
    wasFlat = material.flatColor.has_value();

    const Program& program = ProgramFor(material);
    glUseProgram(program.id);
    if (const auto& color = material.flatColor) {
      glUniform4f(program.tint, (*color)[0] / 255.f, (*color)[1] / 255.f, (*color)[2] / 255.f, (*color)[3] / 255.f);
    }
    (material.blended ? glEnable : glDisable)(GL_BLEND);
    textures.Bind(*material.texture);
    glVertexPointer(2, GL_FLOAT, sizeof(DrawList::Vertex), &vertices.data()->position);
    glTexCoordPointer(2, GL_FLOAT, sizeof(DrawList::Vertex), &vertices.data()->uv);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex), &vertices.data()->color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls_;
  }
  if (paints_++ > 0) Rehearse();
}

Bitmap Painter::Read(const Rect& viewport) const {
  const glm::ivec2 corner(viewport.min), size(viewport.max - viewport.min);
  Bitmap bitmap(size.x, size.y);
  glReadPixels(corner.x, corner.y, size.x, size.y, GL_BGRA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(bitmap.Row(y), bitmap.Row(y + 1), bitmap.Row(size.y - 1 - y));
  return bitmap;
}

void Painter::Finish() const { glFinish(); }

}  // namespace dusk
