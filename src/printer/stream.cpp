// Byte streams: a registry of buffered streams over file descriptors, each
// with one byte of push-back. `close` gives back the descriptor and the
// buffers; the small record stays, so a stale stream cell is still reported.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <memory>
#include <unistd.h>
#include <vector>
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
    auto s = std::make_unique<Stream>(fd, kind, readable, writable, std::move(name));
    if (kind == Stream::STD_OUT || kind == Stream::STD_ERR) {
        // Ready before anything runs: a report never needs a new buffer.
        s->out_buf = std::make_unique<char[]>(Stream::OUT_SIZE);
        s->out_cap = Stream::OUT_SIZE;
    }
    registry.push_back(std::move(s));
    Stream *added = registry.back().get();
    added->ident = (int)registry.size();
    return added;
}

Stream *std_in() { return registry[0].get(); }
Stream *std_out() { return registry[1].get(); }
Stream *std_err() { return registry[2].get(); }

namespace {
int open_flags(const std::string &m, bool &r, bool &w) {
    bool plus = m.find('+') != std::string::npos;
    switch (m[0]) {
    case 'r': r = true; w = plus; return plus ? O_RDWR : O_RDONLY;
    case 'w': w = true; r = plus; return (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a': w = true; r = plus; return (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default: return -1;
    }
}

// A directory opens like a file but reads as nothing: refused, so that
// opening or loading one says what it is.
bool is_directory(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

Stream *stream_open(const std::string &path, const char *mode) {
    bool r = false, w = false;
    int flags = path.find('\0') == std::string::npos ? open_flags(mode, r, w) : -1;
    if (flags < 0) {
        errno = EINVAL;
        return nullptr;
    }
    int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    if (is_directory(fd)) {
        ::close(fd);
        errno = EISDIR;
        return nullptr;
    }
    try {
        return stream_register(fd, Stream::FILE_STREAM, r, w, path);
    } catch (...) {  // no room for the record: the descriptor is not left behind
        ::close(fd);
        throw;
    }
}

void Stream::check_open() {
    if (closed) lisp_error("stream is closed", c_stream(this));
}

void Stream::check_output() {
    check_open();
    if (!writable) lisp_error("stream is not open for output", c_stream(this));
}

void Stream::set_source(std::string_view text) {
    source = std::make_unique<Source>();
    source->text.assign(text);
    in_pos = in_len = 0;
    pushback = -1;
}

bool Stream::fill_from(const std::string &text, size_t &pos) {
    if (!in_buf) in_buf = std::make_unique<unsigned char[]>(IN_SIZE);
    size_t n = std::min(IN_SIZE, text.size() - pos);
    memcpy(in_buf.get(), text.data() + pos, n);
    pos += n;
    in_pos = 0;
    in_len = n;
    return n > 0;
}

bool Stream::fill() {
    if (source) return fill_from(source->text, source->pos);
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
    if (kind == STD_IN && console_wait_hook) console_wait_hook(fdesc);
    if (!in_buf) in_buf = std::make_unique<unsigned char[]>(IN_SIZE);
    for (;;) {
        ssize_t n = ::read(fdesc, in_buf.get(), IN_SIZE);
        if (n > 0) {
            in_pos = 0;
            in_len = (size_t)n;
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

void Stream::drop_typed_line() {
    if (kind != STD_IN || !console_line || source || !isatty(fdesc)) return;
    console_pending.clear();
    console_pos = 0;
    in_pos = in_len = 0;
    pushback = -1;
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

void Stream::make_room() {
    check_output();
    if (out_buf) {
        flush_out();
        return;
    }
    out_buf = std::make_unique<char[]>(OUT_SIZE);
    out_cap = OUT_SIZE;
}

void Stream::write(std::string_view s) {
    check_output();
    if (s.empty()) return;  // a stream not yet written to has no buffer
    if (s.size() <= out_cap - out_len) {
        std::memcpy(out_buf.get() + out_len, s.data(), s.size());
        out_len += s.size();
        return;
    }
    for (char c : s) put(c);
}

bool Stream::write_buffered() {
    size_t len = out_len;
    out_len = 0;
    if (kind == MEMORY) {
        if (sink) sink->append(out_buf.get(), len);
        return true;
    }
    for (size_t done = 0; done < len;) {
        ssize_t n = ::write(fdesc, out_buf.get() + done, len - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;  // a descriptor that takes nothing is full
        if (n <= 0) return false;
        done += (size_t)n;
    }
    return true;
}

void Stream::flush_out() {
    if (write_buffered()) return;
    int err = errno;
    if (kind == STD_OUT || kind == STD_ERR) lost_standard_stream(fdesc);
    errno = err;
    lisp_error("write failed", c_stream(this));
}

void Stream::flush() {
    if (closed) return;
    if (out_len) flush_out();
}

void Stream::give_back_buffers() {
    in_buf.reset();
    out_buf.reset();
    source.reset();
    in_pos = in_len = out_len = out_cap = 0;
    pushback = -1;
}

bool Stream::close_without_report() {
    if (closed) return true;
    closed = true;
    bool written = out_len == 0 || write_buffered();
    int err = errno;
    if (kind == FILE_STREAM && ::close(fdesc) != 0 && errno != EINTR && written) {
        written = false;  // the file system's own late refusal
        err = errno;
    }
    give_back_buffers();
    errno = err;
    return written;
}

void Stream::close() {
    if (!close_without_report()) lisp_error("write failed", c_stream(this));
}

size_t streams_count() { return registry.size(); }

void streams_close_from(size_t first) {
    for (size_t i = first; i < registry.size(); i++) registry[i]->close_without_report();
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
