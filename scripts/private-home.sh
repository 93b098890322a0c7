# Sourced by the screenshot scripts: the calling script runs again in a private mount namespace with a
# tmpfs over /home, so the working folder it makes under /home/prof is neutral and no folder of the
# build machine shows. Needs root (unshare, mount).
# private_home DEFAULT_OUTPUT "$@" sets build_dir and output, inside the namespace.
private_home() {
    if [ "${2:-}" != --inside ]; then
        exec unshare -m "$0" --inside "$(realpath "${2:-build}")" "$(realpath -m "${3:-$1}")"
    fi
    build_dir=$3
    output=$4
    mount -t tmpfs none /home
}
