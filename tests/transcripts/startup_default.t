## Without LISPINIT the start-up file is init.lsp in the working directory
@file init.lsp
(defun from-init () 'here)
@end
@startup
; reading init.lsp 
@end
> (from-init)
here
