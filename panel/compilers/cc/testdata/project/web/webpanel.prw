[System]
System1=webpanel
[webpanel]
Project1=webpanel.prj
