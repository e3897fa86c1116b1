	NAME	COMMENTS
	CSEG
	NOP
	END	; the end

; a comment block
	; indented
  	
