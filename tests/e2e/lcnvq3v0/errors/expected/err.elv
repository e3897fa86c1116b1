RAQ3V0 error F6108: Load module file has no symbol data 'nosym.lmf'
Program aborted.
