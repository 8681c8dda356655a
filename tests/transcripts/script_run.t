## quorvex FILE FILE -- ARG: both files are loaded in order, silently, then status 0
## (init.lsp here loads the standard library quietly, so the only notice is its own)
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
(print (cdr (member "--" words)))
(load (getenv "QUORVEX_LIB") :verbose nil)
(print 'loading-the-library-again-runs-nothing)
@end
@args one.lsp two.lsp -- a b
@startup
; reading init.lsp 
hello, world
("one.lsp" "two.lsp" "--" "a" "b")
("a" "b")
loading-the-library-again-runs-nothing
@end
@status 0
