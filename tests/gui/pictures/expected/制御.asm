;~doc.qlw
 §ŒäƒvƒƒOƒ‰ƒ€ 

