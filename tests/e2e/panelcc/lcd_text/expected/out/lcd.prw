[System]
System1=lcd
[lcd]
Project1=lcd.prj
