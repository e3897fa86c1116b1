/* web: the web page's panels. WEBI_PROC polls the network (obj/RT4NET.LIB, a stub on this
   board: the inputs stay 0). */
#ifndef _WEB_H_
#define _WEB_H_

void net_poll(void);

#define WEBI_PROC	net_poll()

#endif /*_WEB_H_*/
