## A closed stream: every later use through its cell is "stream is closed",
## and closing it again changes nothing
@file sub/inside.lsp
1
@end
@startup
; cannot read init.lsp, continuing...
@end
> (setq f (open "data.txt" :direction :output))
<file:4>
> (princ "kept" f)
"kept"
> (close f)
t
> (read f)
Quorvex: *****  stream is closed at line 4: <file:4>
back to top level...
@same
> (read-char f)
Quorvex: *****  stream is closed at line 2: <file:4>
back to top level...
@same
> (prin1 1 f)
Quorvex: *****  stream is closed at line 2: <file:4>
back to top level...
@same
> (write-char 65 f)
Quorvex: *****  stream is closed at line 2: <file:4>
back to top level...
@same
> (close f)
t
@same
> f
<file:4>
@same

## What was written before close is in the file
> (setq f (open "data.txt"))
<file:5>
> (read f)
kept
> (close f)
t

## Output that cannot be written is reported by close as by force-output;
## the stream is closed all the same
> (setq full (open "/dev/full" :direction :output))
<file:6>
> (princ "lost" full)
"lost"
> (close full)
Quorvex: *****  write failed at line 9: <file:6>
back to top level...
> (close full)
t
> (princ "more" full)
Quorvex: *****  stream is closed at line 3: <file:6>
back to top level...
> (setq full (open "/dev/full" :direction :output))
<file:7>
> (princ "lost" full)
"lost"
> (force-output full)
Quorvex: *****  write failed at line 4: <file:7>
back to top level...
> (close full)
t

## A directory is not a file: open refuses it (errno says why), load reports it
> (open "sub")
Quorvex: *****  could not be opened at line 3: "sub"
back to top level...
> (errno)
21
> (load "sub")
Quorvex: *****  is a directory at line 3: "sub"
back to top level...
@same
> (catch 'error-tag (load "sub"))
Quorvex: *****  is a directory at line 2: "sub"
"sub"
> (load "sub/inside.lsp" :verbose nil)
t
> (load "nothing-here.lsp")
 nil 
