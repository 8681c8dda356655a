// Byte streams: a registry of buffered streams over file descriptors, each
// with one byte of push-back, closed by `close` and never freed.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>
#include "graphics/graphics.h"
#include "printer/printer.h"

bool (*Stream::console_line)(std::string &line) = nullptr;
Stream *current_output = nullptr;

namespace {
std::vector<std::unique_ptr<Stream>> registry;
std::string console_pending;  // a line from the editor not yet handed out
size_t console_pos = 0;

// Standard output or error that cannot be written any more (a closed pipe,
// a full disk) ends the interpreter: there is nowhere left to report to.
[[noreturn]] void lost_standard_stream(int fd) {
    bool reader_left = errno == EPIPE;  // the other end of a pipe went away: end quietly
    if (!reader_left) {
        char msg[160];
        snprintf(msg, sizeof msg, "Quorvex: %s is lost (%s), exiting\n",
                 fd == 1 ? "standard output" : "standard error", strerror(errno));
        ssize_t ignored = ::write(2, msg, strlen(msg));
        (void)ignored;
    }
    _exit(reader_left ? 0 : 1);
}
}  // namespace

Stream::Stream(int fd, Kind k, bool r, bool w, std::string n)
    : kind(k), name(std::move(n)), fdesc(fd), ident(0), readable(r), writable(w) {}

Stream *stream_register(int fd, Stream::Kind kind, bool readable, bool writable, std::string name) {
    registry.push_back(std::make_unique<Stream>(fd, kind, readable, writable, std::move(name)));
    Stream *s = registry.back().get();
    s->ident = (int)registry.size();
    return s;
}

Stream *std_in() { return registry[0].get(); }
Stream *std_out() { return registry[1].get(); }
Stream *std_err() { return registry[2].get(); }

Stream *stream_open(const std::string &path, const char *mode) {
    if (path.find('\0') != std::string::npos) {
        errno = EINVAL;
        return nullptr;
    }
    int flags;
    bool r = false, w = false;
    std::string m(mode);
    bool plus = m.find('+') != std::string::npos;
    switch (m[0]) {
    case 'r': flags = plus ? O_RDWR : O_RDONLY; r = true; w = plus; break;
    case 'w': flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC; w = true; r = plus; break;
    case 'a': flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND; w = true; r = plus; break;
    default: errno = EINVAL; return nullptr;
    }
    int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    return stream_register(fd, Stream::FILE_STREAM, r, w, path);
}

void Stream::check_open() {
    if (closed) lisp_error("stream is closed", c_stream(this));
}

void Stream::check_output() {
    check_open();
    if (!writable) lisp_error("stream is not open for output", c_stream(this));
}

void Stream::set_source(std::string_view text) {
    has_source = true;
    source.assign(text);
    source_pos = 0;
    in_pos = in_len = 0;
    pushback = -1;
}

bool Stream::fill_from(const std::string &text, size_t &pos) {
    size_t n = std::min(sizeof in_buf, text.size() - pos);
    memcpy(in_buf, text.data() + pos, n);
    pos += n;
    in_pos = 0;
    in_len = n;
    return n > 0;
}

bool Stream::fill() {
    if (has_source) return fill_from(source, source_pos);
    if (kind == STD_IN && console_line && isatty(fdesc)) {
        std_out()->flush();
        if (console_pos >= console_pending.size()) {
            console_pending.clear();
            console_pos = 0;
            if (!console_line(console_pending)) return false;
        }
        return fill_from(console_pending, console_pos);
    }
    if (out_len) flush_out();  // a read-write file: what was written comes first
    if (this != std_out()) std_out()->flush();  // the user sees output before waiting
    if (kind == STD_IN) graphics_console_wait(fdesc);
    for (;;) {
        ssize_t n = ::read(fdesc, in_buf, sizeof in_buf);
        if (n > 0) {
            in_pos = 0;
            in_len = (size_t)n;
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

int Stream::getc_slow() {
    check_open();
    if (pushback >= 0) {
        int c = pushback;
        pushback = -1;
        return c;
    }
    if (in_pos >= in_len && (!readable || !fill())) return -1;
    return in_buf[in_pos++];
}

void Stream::ungetc(int c) {
    if (c >= 0) pushback = c;
}

void Stream::write(std::string_view s) {
    check_output();
    if (s.size() <= sizeof out_buf - out_len) {
        std::memcpy(out_buf + out_len, s.data(), s.size());
        out_len += s.size();
        return;
    }
    for (char c : s) put(c);
}

void Stream::flush_out() {
    if (kind == MEMORY) {
        if (sink) sink->append(out_buf, out_len);
        out_len = 0;
        return;
    }
    size_t done = 0;
    while (done < out_len) {
        ssize_t n = ::write(fdesc, out_buf + done, out_len - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = errno;
            out_len = 0;
            if (kind == STD_OUT || kind == STD_ERR) lost_standard_stream(fdesc);
            errno = err;
            lisp_error("write failed", c_stream(this));
        }
        done += (size_t)n;
    }
    out_len = 0;
}

void Stream::flush() {
    if (closed) return;
    if (out_len) flush_out();
}

void Stream::close() {
    if (closed) return;
    closed = true;
    if (out_len) {
        size_t len = out_len;
        out_len = 0;
        size_t done = 0;
        while (done < len) {
            ssize_t n = ::write(fdesc, out_buf + done, len - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += (size_t)n;
        }
    }
    if (kind == FILE_STREAM) ::close(fdesc);
}

size_t streams_count() { return registry.size(); }

void streams_close_from(size_t first) {
    for (size_t i = first; i < registry.size(); i++) registry[i]->close();
}

void streams_flush_all() {
    for (auto &s : registry)
        if (!s->is_closed() && s->kind != Stream::STD_IN) s->flush();
}

Stream *stream_arg(Cell *x, const char *fatal_msg) {
    if (x->type != STREAM) fatal_error(fatal_msg);
    x->stream->check_open();
    return x->stream;
}
