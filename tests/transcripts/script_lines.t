## Lines and files for scripts: read-line (without the line end, *eof* at
## the end) on a stream or the console, write-line, open-append, and
## with-open-file, which closes its stream however its body is left
@env LISPINIT=$SRC/init.lsp
@file data.txt
first line
second, a line well beyond seventy-nine characters so that no buffer anywhere could cut it short

last line
@end
## mention every symbol once, so that interning them does not count below
> '(in out s line lines n name not-a-stream)
(in out s line lines n name not-a-stream)
## read-line on a file: each line without its line end, then *eof*
> (setq in (open "data.txt"))
<file:5>
> (read-line in)
"first line"
> (string-length (read-line in))
96
> (read-line in)
""
> (read-line in)
"last line"
> (eq (read-line in) *eof*)
t
> (eq (read-line in) *eof*)
t
> (close in)
t
> (read-line in)
Quorvex: *****  stream is closed at line 10: <file:5>
back to top level...
@same
## a carriage return before the line end goes with it
> (with-open-file (s "crlf.txt" :direction :output) (princ "dos line" s) (write-char 13 s) (write-char 10 s))
t
> (with-open-file (s "crlf.txt") (list (read-line s) (read-line s)))
("dos line" _*eof*)
@same
> (read-line 5)
Quorvex: *****  read-line: not a stream at line 4: 5
back to top level...
@same
## on the console: the rest of the line the form ends on, then the next line
> (list (read-line) (read-line))
| a typed line
("" "a typed line")
> (progn (read-line) (read-line))
|    spaces kept   
"   spaces kept   "
## write-line: the text and a line end, to the current output or a stream
> (write-line "hello")
hello
"hello"
@same
> (write-line 'name)
name
name
@same
> (write-line 5)
Quorvex: *****  write-line: not a name or string at line 4: 5
back to top level...
@same
> (write-line "x" 'not-a-stream)
Quorvex: *****  write-line: not a stream at line 2: not-a-stream
back to top level...
@same
## open-append writes after what the file holds; a missing file is made
> (setq out (open "log.txt" :direction :output))
<file:8>
> (write-line "one" out)
"one"
> (close out)
t
> (setq out (open-append "log.txt"))
<file:9>
> (write-line "two" out)
"two"
> (close out)
t
> (setq out (open-append "new.txt"))
<file:10>
> (write-line "three" out)
"three"
> (close out)
t
> (setq in (open "log.txt"))
<file:11>
> (list (read-line in) (read-line in) (eq (read-line in) *eof*))
("one" "two" t)
> (close in)
t
> (open-append "no-such-dir/x.txt")
Quorvex: *****  open-append: could not be opened at line 14: "no-such-dir/x.txt"
back to top level...
@same
> (open-append 5)
Quorvex: *****  open-append: not a name or string at line 2: 5
back to top level...
@same
## with-open-file: the stream is closed on a normal exit and on an error
> (with-open-file (s "log.txt") (setq in s) (list (read-line s) (read-line s)))
("one" "two")
> (read-char in)
Quorvex: *****  stream is closed at line 3: <file:12>
back to top level...
@same
> (catch 'error-tag (with-open-file (s "log.txt") (setq in s) (car (read-line s))))
Quorvex: *****  not PAIR for CAR at line 2: "one"
"one"
> (read-char in)
Quorvex: *****  stream is closed at line 3: <file:13>
back to top level...
@same
> (with-open-file (s "made.txt" :direction :output) (write-line "written" s))
"written"
> (with-open-file (s "made.txt" :direction :append) (write-line "appended" s))
"appended"
> (with-open-file (s "made.txt")
|   ((lambda (lines line)
|      (do-while (not (eq (setq line (read-line s)) *eof*))
|        (setq lines (cons line lines)))
|      (reverse lines))
|    nil nil))
("written" "appended")
> (with-open-file (s "missing.txt") 1)
Quorvex: *****  could not be opened at line 10: "missing.txt"
back to top level...
@same
