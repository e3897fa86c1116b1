[System]
System1=chain
[chain]
Project1=chain.prj
