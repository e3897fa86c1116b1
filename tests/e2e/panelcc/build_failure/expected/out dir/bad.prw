[System]
System1=bad
[bad]
Project1=bad.prj
