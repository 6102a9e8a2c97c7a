#!/usr/bin/env bash
# Builds the .deb, unpacks it with dpkg -x into a scratch root and runs the program from there:
# its figures, the help pages (Chinese and English), translation and workbook in its own folder, and
# where a user's settings go.
set -euo pipefail
build=$1 scratch=$2
for tool in cpack dpkg-deb dpkg-shlibdeps python3; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -d "$scratch" ] && chmod -R u+w "$scratch" # a failed run may have left the program folder read-only
rm -rf "$scratch"
mkdir -p "$scratch/root"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >/dev/null
deb=$(ls "$scratch"/qingsuan_*.deb)
dpkg -x "$deb" "$scratch/root"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "Depends lacks the Qt libraries"; exit 1; }
for library in libqt6charts6 libqt6svg6 libqt6printsupport6; do
    dpkg-deb -f "$deb" Depends | grep -q "$library" || { echo "Depends lacks $library (charts, their SVG, printing)"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'fonts-noto-cjk' || { echo "Depends lacks fonts-noto-cjk"; exit 1; }
dpkg-deb -f "$deb" Recommends | grep -q 'libreoffice-calc' || { echo "Recommends lacks libreoffice-calc"; exit 1; }

cli="$scratch/root/usr/bin/qingsuan-cli"
program_dir="$scratch/root/usr/lib/qingsuan"
[ "$(dirname "$(readlink -f "$cli")")" = "$(readlink -f "$program_dir")" ] || { echo "bin/qingsuan-cli does not lead to lib/qingsuan"; exit 1; }

# field NAME: the text the JSON on stdin shows in control NAME.
field() { python3 -c 'import json,sys; print(json.load(sys.stdin)["texts"][sys.argv[1]])' "$1"; }
expect() { [ "$2" = "$3" ] || { echo "$1: expected '$3', got '$2'"; exit 1; }; }

out=$("$cli" page TFrmSalary --set TxtIncome=10000 --set TxtGolds=1000 --click BtnCalc --click BtnHelp --json)
expect TxtTax "$(field TxtTax <<<"$out")" 545.00
expect TxtIncomeAfterTax "$(field TxtIncomeAfterTax <<<"$out")" 8455.00
help=$(python3 -c 'import json,sys; print(json.load(sys.stdin)["opened"][0])' <<<"$out")
[ -f "$program_dir/$help" ] || { echo "help page $help is not in the program's folder"; exit 1; }
[ -f "$program_dir/help.css" ] || { echo "help.css is not in the program's folder"; exit 1; }
[ -s "$program_dir/批理计算.xls" ] || { echo "the workbook is not in the program's folder"; exit 1; }
# The English interface: its translation, and the English help page its help button opens.
[ -s "$program_dir/translations/qingsuan_en.qm" ] || { echo "the English translation is not in the program's folder"; exit 1; }
help=$("$cli" --lang en page TFrmSalary2019 --click BtnHelp --json | python3 -c 'import json,sys; print(json.load(sys.stdin)["opened"][0])')
expect "English help" "$help" en/014.htm
[ -f "$program_dir/$help" ] || { echo "English help page $help is not in the program's folder"; exit 1; }

# Settings: the packaged defaults beside the program are read; a user who may not write there
# saves to $XDG_CONFIG_HOME/qingsuan and reads that copy from then on. Root may write anywhere,
# so root runs this part as nobody; anyone else has the folder made read-only.
printf '[\xCE\xE5\xCF\xD5\xD2\xBB\xBD\xF0]\r\nPMin=1500\r\nPMax=28000\r\nSMin=2000\r\nSMax=20000\r\nPFund=7\r\n' >"$program_dir/init.ini"
defaults=$(md5sum <"$program_dir/init.ini")
mkdir -p "$scratch/home"
if [ "$(id -u)" -eq 0 ]; then
    chmod -R go+rX "$scratch"
    chown -R nobody "$scratch/home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    chmod a-w "$program_dir"
    as_user=()
fi
run_user() { env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" "${as_user[@]}" "$cli" "$@"; }
expect "packaged PFund" "$(run_user page TFrmGoldsSetup --json | field TxtPFund)" 7
run_user page TFrmGoldsSetup --set TxtPFund=9 --click BtnOK --json >/dev/null
grep -q '^PFund=9' "$scratch/home/config/qingsuan/init.ini" || { echo "the user's init.ini was not written"; exit 1; }
[ "$(md5sum <"$program_dir/init.ini")" = "$defaults" ] || { echo "the packaged init.ini changed"; exit 1; }
expect "user's PFund" "$(run_user page TFrmGoldsSetup --json | field TxtPFund)" 9
chmod u+w "$program_dir"
echo "the unpacked package runs, finds its files and keeps the user's settings apart"
