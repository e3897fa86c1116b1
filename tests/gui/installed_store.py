"""The machine-wide store a fresh installation has (the install step's, as staged in
stage/etc/q3v0/registry), for cases whose fixture starts from what a user has: the series,
its devices, its plug-ins and the tools' root. A case changes it with the staged q3vreg, the
way a user or a tool's setup would."""
import os
import shutil
import subprocess

STAGE = os.environ["Q3V_STAGE"]


def installed_store(store_dir, tools=None, values=()):
    """Puts the installed machine store into store_dir. `tools`, when given, replaces the
    series' option plug-ins (Tool1, Tool2, ...) by these paths; `values` are (key below
    HKEY_LOCAL_MACHINE, name, value) set on top."""
    os.makedirs(store_dir, exist_ok=True)
    shutil.copy(os.path.join(STAGE, "etc", "q3v0", "registry", "HKEY_LOCAL_MACHINE.ini"),
                os.path.join(store_dir, "HKEY_LOCAL_MACHINE.ini"))
    env = dict(os.environ, Q3V_REGISTRY=store_dir)
    q3vreg = os.path.join(STAGE, "bin", "q3vreg")
    series = "HKEY_LOCAL_MACHINE\\SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX"

    def reg(*args):
        subprocess.run([q3vreg, *args], env=env, check=True, stdout=subprocess.DEVNULL)

    if tools is not None:
        for n in range(1, 8):
            reg("delete", series, f"Tool{n}")
        for n, path in enumerate(tools, 1):
            reg("set", series, f"Tool{n}", path)
    for key, name, value in values:
        reg("set", "HKEY_LOCAL_MACHINE\\" + key, name, value)
