## quorvex -l FILE SCRIPT ARG ...: the file, then the script, silently, then status 0
## (init.lsp here loads the standard library quietly; a script leaves out the
## start-up file's "; reading" line)
@env QUORVEX_LIB=$SRC/init.lsp
@file init.lsp
(load (getenv "QUORVEX_LIB") :verbose nil)
@end
@file one.lsp
(defun greet (who) (princ "hello, ") (princ who) (terpri))
(setq words (cdr command-line-args))
'(this value is not printed)
@end
@file two.lsp
(greet "world")
(print words)
(print *script-args*)
(print *script-name*)
(load (getenv "QUORVEX_LIB") :verbose nil)
(print 'loading-the-library-again-runs-nothing)
@end
@args -l one.lsp two.lsp a -l b
@startup
hello, world
("-l" "one.lsp" "two.lsp" "a" "-l" "b")
("a" "-l" "b")
"two.lsp"
loading-the-library-again-runs-nothing
@end
@status 0
