#!/usr/bin/env bash
# Runs the README's two commands on a fresh machine: a minimal Debian 12
# system root (essential packages only, so no make, cmake, compiler, git or
# sudo) with a clean clone of the project in it. The commands run inside
# it as root exactly as the README writes them, without a display and
# without standard input, and the time and result of each are reported.
# It takes many minutes, so it runs on demand and not in CI.
#
#   scripts/fresh-machine-check.sh [--keep] [REVISION]     (as root)
#
# REVISION is HEAD of this checkout by default; only committed work is
# checked. The work folder (QUENLOR_FRESH_DIR, /var/tmp/quenlor-fresh-machine
# by default) keeps the logs and a tarball of the bootstrapped root, which
# later checks reuse; delete the tarball to bootstrap anew. --keep leaves
# the system root in place for a look inside.
set -euo pipefail

keep=no
[ "${1:-}" = --keep ] && { keep=yes; shift; }
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
revision=$(git -C "$repo" rev-parse --verify "${1:-HEAD}^{commit}")

if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-machine-check.sh: debootstrap, chroot and mount need root; run: sudo $0 $*" >&2
    exit 1
fi

work=${QUENLOR_FRESH_DIR:-/var/tmp/quenlor-fresh-machine}
root=$work/root
tarball=$work/bookworm-minbase.tar.gz
project=/root/quenlor

# Everything mounted at or below the system root, deepest first; this also
# catches what an earlier, killed check or debootstrap left mounted.
unmount_all() {
    awk -v r="$root" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/mounts | sort -r |
        while read -r target; do umount "$target" || umount -l "$target"; done
}

remove_root() {
    unmount_all
    if grep -q " $root[/ ]" /proc/mounts; then
        echo "fresh-machine-check.sh: $root still has mounts; not removing it" >&2
        return 1
    fi
    # --one-file-system: never reach into a host folder that is still bound.
    rm -rf --one-file-system "$root"
}

cleanup() {
    if [ "$keep" = yes ]; then unmount_all; echo "System root kept: $root"; else remove_root; fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$work"
remove_root

started=$SECONDS
if [ -f "$tarball" ]; then
    echo "Reusing the cached bootstrapped root $tarball (delete it to bootstrap anew)"
    mkdir "$root"
    tar -xzf "$tarball" --numeric-owner -C "$root"
    bootstrap_note="reused $tarball"
else
    "$repo/scripts/apt-install.sh" debootstrap
    echo "Bootstrapping a minimal Debian 12 into $root"
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$work/debootstrap.log" 2>&1 ||
        { tail -n 30 "$work/debootstrap.log" >&2; exit 1; }
    # Cached before anything else touches the root, so a reused one is as fresh.
    tar -czf "$tarball.partial" --numeric-owner -C "$root" . && mv "$tarball.partial" "$tarball"
    bootstrap_note="debootstrap --variant=minbase, cached as $tarball"
fi
bootstrap_seconds=$((SECONDS - started))

# The point of the check: none of the build tools is there to begin with.
present=$(chroot "$root" /bin/sh -c 'for t in make cmake g++ c++ git sudo; do command -v $t; done' || true)
if [ -n "$present" ]; then
    echo "fresh-machine-check.sh: the system root is not fresh, it has: $present" >&2
    exit 1
fi

git clone --quiet --no-hardlinks --no-checkout "$repo" "$root$project"
git -C "$root$project" checkout --quiet --detach "$revision"

# The first indented block of the README's section "The two commands".
mapfile -t commands < <(awk '/^## / { in_section = ($0 == "## The two commands"); next }
    in_section && /^    / { print substr($0, 5); in_block = 1; next }
    in_block { exit }' "$root$project/README.md")
if [ ${#commands[@]} -ne 2 ]; then
    echo "fresh-machine-check.sh: expected two commands in the README's \"The two commands\", found ${#commands[@]}" >&2
    exit 1
fi

# What a running machine has. The bound /dev is made a slave so that the
# mounts below it stay out of the host's /dev.
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
rm -f "$root/etc/resolv.conf"
: >"$root/etc/resolv.conf"
mount --bind /etc/resolv.conf "$root/etc/resolv.conf"

# A login's environment on a fresh machine: no display, no locale set.
in_root() {
    nice chroot "$root" /usr/bin/env -i HOME=/root \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd $project && $1" </dev/null
}

report=()
failed=0
for i in 0 1; do
    command=${commands[$i]}
    log=$work/command-$((i + 1)).log
    echo "Running: $command   (log: $log)"
    started=$SECONDS
    status=0
    in_root "$command" >"$log" 2>&1 || status=$?
    seconds=$((SECONDS - started))
    if [ "$status" -eq 0 ]; then result=passed; else result="FAILED (exit $status)"; failed=1; fi
    label=${command%%#*}
    report+=("$(printf '  %-12s %3dm%02ds  %s' "${label%"${label##*[! ]}"}" $((seconds / 60)) $((seconds % 60)) "$result")")
    echo "Last lines of its output:"
    tail -n "$([ "$status" -eq 0 ] && echo 15 || echo 60)" "$log" | sed 's/^/    /'
done

echo
echo "Fresh-machine check of $(git -C "$repo" log -1 --format='%h %s' "$revision")"
printf '  %-12s %3dm%02ds  %s\n' "system root" $((bootstrap_seconds / 60)) $((bootstrap_seconds % 60)) "$bootstrap_note"
printf '%s\n' "${report[@]}"
exit "$failed"
