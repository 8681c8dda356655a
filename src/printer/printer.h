// Printer and errors: byte streams and stream cells, the printer and the
// output built-ins, the three error reports and their recovery points, catch
// and throw.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include "cells/cells.h"
#include "cells/report.h"

// ================================================================ streams
// A buffered byte stream over a file descriptor with one byte of push-back.
// Streams live for the whole run in a registry; close gives back the
// descriptor and the buffers but keeps the small record, so any later use
// through any cell is a clear error report.
class Stream {
public:
    enum Kind { FILE_STREAM, STD_IN, STD_OUT, STD_ERR, MEMORY };
    Stream(int fd, Kind kind, bool readable, bool writable, std::string name);
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;
    // 0..255 or -1 at the end; ! closed stream
    [[gnu::always_inline]] int getc() {
        if (closed || pushback >= 0 || in_pos >= in_len) return getc_slow();
        return in_buf[in_pos++];
    }
    void ungetc(int c);       // one byte of push-back
    void put(char c) {        // ! closed, not for output, write failure
        if (out_len == out_cap) make_room();
        out_buf[out_len++] = c;
    }
    void write(std::string_view s);  // ! closed stream
    void flush();             // ! write failure (reported, never silent)
    // Writes what is buffered, closes the descriptor and gives back the
    // buffers; idempotent. ! output that could not be written is reported
    // as flush reports it, the stream closed all the same.
    void close();
    // close without the report, for destructors: false (errno set) when
    // buffered output was lost.
    bool close_without_report();
    bool is_closed() const { return closed; }
    bool is_console() const { return kind == STD_IN; }
    int id() const { return ident; }
    int fd() const { return fdesc; }
    Kind kind;
    std::string name;
    // The console's line source when standard input is a terminal (line
    // editor); otherwise bytes are read straight from the descriptor.
    static bool (*console_line)(std::string &line);
    // At the console's line editor: forgets what is left of the line typed
    // (after an error). Input from a pipe or a file goes on untouched.
    void drop_typed_line();
    std::string *sink = nullptr;  // a MEMORY stream writes here
    // Reads come from this text instead of the descriptor (tests, fuzzing).
    void set_source(std::string_view text);
    void check_open();        // ! "stream is closed"
    void check_output();      // ! closed, or not open for output
private:
    static constexpr size_t IN_SIZE = 4096, OUT_SIZE = 4096;
    struct Source {
        std::string text;
        size_t pos = 0;
    };
    int getc_slow();
    void make_room();         // put's slow path: a buffer, or room in it
    void flush_out();
    bool write_buffered();    // false with errno set when the descriptor refused
    bool fill();
    bool fill_from(const std::string &text, size_t &pos);  // the next part of a text
    void give_back_buffers();
    int fdesc;
    int ident;
    bool readable, writable;
    bool closed = false;
    int pushback = -1;
    // Allocated at first use, given back by close.
    std::unique_ptr<unsigned char[]> in_buf;
    std::unique_ptr<char[]> out_buf;
    size_t in_pos = 0, in_len = 0;
    size_t out_len = 0, out_cap = 0;
    std::unique_ptr<Source> source;
    friend Stream *stream_register(int, Kind, bool, bool, std::string);
};

Stream *stream_register(int fd, Stream::Kind kind, bool readable, bool writable, std::string name);
// Opens a file with an fopen-style mode ("r", "w", "w+", "r+", "a"); nullptr
// with errno set when it cannot be opened.
Stream *stream_open(const std::string &path, const char *mode);
void streams_flush_all();
size_t streams_count();
void streams_close_from(size_t first);  // closes every stream registered since
Stream *std_in();
Stream *std_out();
Stream *std_err();
// A stream cell's stream, refused with the given fatal message when the cell
// is not a stream cell, and with "stream is closed" when it is closed.
Stream *stream_arg(Cell *x, const char *fatal_msg);  // !

extern Stream *current_output;

// ================================================================ trace
// (dump 1) switches the trace on: the evaluator writes each eval and apply,
// indented by its depth, and the stream built-ins write what they switch to.
extern int16_t trace_flag;
extern int16_t trace_depth;
// While tracing, writes the text and the argument list to standard output.
void trace_text_and_args(const char *text, Cell *args);

// ================================================================ printer
enum PrintMode { PLAIN = 0, READABLE = 1, ESCAPED = 2 };
void print_cell(Stream *s, Cell *x, int mode);  // ! stack exhausted
void print_to_stdout(Cell *x);                  // plain mode on standard output
void print_for_report(Stream *s, Cell *x);      // readable, never raises: abbreviates
std::string print_to_string(Cell *x, int mode); // for tests and messages
int builtin_identity(Builtin f);                // stable number shown in <subr:N>

void init_printer();

// ================================================================ errors
// One exception type carries every non-local exit: the resume code and the
// recovery point it is going to. Not derived from std::exception on purpose.
struct RecoveryPoint {
    RecoveryPoint *below = nullptr;  // the next active catch frame
};
struct Unwind {
    int code;
    const RecoveryPoint *target;
};
extern RecoveryPoint top_level_recovery;
// Whether the latest report was "user break" (a script ended by it exits
// with the status of an interrupted program). Kept as a flag: a report's
// message may be text composed for it, gone once the report unwinds.
extern bool last_report_user_break;
// The value in flight: holds one counted reference from the report or throw
// until the receiving frame takes it.
extern Cell *thrown_value;
Cell *take_thrown_value();  // temp: the value in flight, its reference given back
void set_thrown_value(Cell *v);  // keeps v

void error_header(const char *msg);
// lisp_error, fatal_error and eof_error: declared in cells/report.h
[[noreturn]] void resume_recovery(Cell *pointer_cell, int code);  // ! stale target
// Active catch frames, innermost first; a target not among them (or the top
// level) is a stale recovery point and is never resumed.
void recovery_push(RecoveryPoint *rp);
void recovery_pop(RecoveryPoint *rp);
// Set by the graphics module: leaves graphics mode if it is open.
extern void (*close_graphics_hook)();
// Called before the console input waits for bytes, so an open window stays
// alive meanwhile; set by the graphics module.
extern void (*console_wait_hook)(int fd);
// Each error report counts itself and marks the unwind it starts as an
// error's (a throw's is not), so the evaluator can record the calls an
// error abandons for backtrace.
extern uint32_t error_reports;
extern bool error_unwinding;

// ================================================================ scripting
// Registered after every other built-in, in this order.
void init_last_error();      // *last-error*, NIL at first
void init_lines();           // read-line, write-line
// After an error report has been written: *last-error* becomes the list
// (MESSAGE OBJECT), the message without its leading blanks; set to NIL
// instead when the cells for it cannot be had. keeps obj; ! "no more free memory"
void record_last_error(const char *msg, Cell *obj);
// Before the console prompts: *last-error* gives back what it holds.
void forget_last_error();
