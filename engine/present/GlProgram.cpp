/*
 * Compiles a vertex and a fragment stage, links them into one program and releases the stage
 * objects on each way out, so the caller owns only the returned program.
 */
#include "engine/present/GlProgram.h"

#include <epoxy/gl.h>

namespace eng {

namespace {

unsigned compile(GLenum kind, const char* source, std::string& error) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

unsigned linkProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    // A failed vertex stage skips the fragment stage, so its log stays in `error`.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return 0;
    }
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL keeps an attached shader alive until its program goes, so both can be released before the
    // link result is known.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(p);
        error = "shader program does not link";
        return 0;
    }
    return p;
}

}  // namespace eng
