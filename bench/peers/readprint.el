(with-temp-buffer
  (insert-file-contents "bench/data/readprint.dat")
  (goto-char (point-min))
  (let ((standard-output #'ignore))
    (condition-case nil (while t (prin1 (read (current-buffer)))) (end-of-file nil))))
