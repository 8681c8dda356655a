## LISPINIT names the start-up file that is read before the first prompt
@env LISPINIT=start.lsp
@file start.lsp
(setq started 'from-lispinit)
@end
@startup
; reading start.lsp 
@end
> started
from-lispinit
