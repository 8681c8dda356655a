## system runs a program along PATH with an argument vector and no shell;
## getenv reads the environment, where the interpreter has put TZ=GMT00
@env TZ=Asia/Tokyo
@env QV_LONG=a-value-well-beyond-seventy-nine-characters-so-that-no-buffer-cuts-it-anywhere-at-all
@file not-executable.sh
exit 0
@end
@startup
; cannot read init.lsp, continuing...
@end

## Exit statuses; a program killed by a signal gives 128 plus its number
> (system "true")
0
@same
> (system "false")
1
@same
> (system "sh" "-c" "exit 7")
7
@same
> (system "sh" "-c" "kill -9 $$")
137
@same

## The command text is split on blanks; further arguments are passed whole
> (system "printf   %s|   x  y")
x|y|0
@same
> (system "printf" "%s|" "a  b" "c")
a  b|c|0
@same
> (system "sh -c" "test \"$0\" = one" "one")
0

## Output written before the program runs comes before the program's own
> (progn (princ "before ") (system "echo" "after"))
before after
0

## The program gets ordinary signal handling, not the interpreter's
> (system "sh" "-c" "yes | head -n 1")
y
0

## A program that cannot be run: -1, and errno tells why
> (system "no-such-program-anywhere")
-1
@same
> (errno)
2
> (system "./not-executable.sh")
-1
> (errno)
13
> (strerrno)
"Permission denied
"
> (system "")
-1
> (system 5)
Quorvex: *****  system: not a name or string at line 16: 5
back to top level...
@same
> (system "echo" "ok" (cons 1 2))
Quorvex: *****  system: not a name or string at line 2: (1 . 2)
back to top level...
@same
> (system)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same

## The environment, and the time zone the interpreter set for itself and
## for the programs it runs
> (getenv "TZ")
"GMT00"
> (system "sh" "-c" "test \"$TZ\" = GMT00")
0
> (getenv "QV_LONG")
"a-value-well-beyond-seventy-nine-characters-so-that-no-buffer-cuts-it-anywhere-at-all"
> (getenv "QV_NOT_SET_ANYWHERE")
 nil 
@same
> (getenv 5)
Quorvex: *****  getenv: not a name or string at line 6: 5
back to top level...
@same
