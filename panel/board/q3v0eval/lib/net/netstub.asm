;
;   The network library of the evaluation board, a stub: the board has no network
;   controller. net_init and net_poll return at once, so the web page's inputs (WebInput)
;   stay 0 and its outputs go nowhere; a design with web panels builds and links.
;
	NAME	NETSTUB
	PUBLIC	_net_init, _net_poll

	CSEG
_net_init:
	RET
_net_poll:
	RET
	END
