(put 'foo 'pname 'foo)
'foo
