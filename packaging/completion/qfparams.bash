# bash completion for qfparams: commands, options, models and files.
# Installed as share/bash-completion/completions/qfparams.

_qfparams() {
  local cur prev words cword
  _init_completion || return

  case $prev in
    --model | --model2 | --to)
      mapfile -t COMPREPLY < <(compgen -W 'QF7A QF7B QFn auto' -- "$cur")
      return
      ;;
  esac

  # The command is the first word after qfparams that is not an option or
  # an option's model.
  local i command=""
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      --model | --model2 | --to) ((i++)) ;;
      -*) ;;
      *)
        command=${words[i]}
        break
        ;;
    esac
  done

  if [[ -z $command ]]; then
    if [[ $cur == -* ]]; then
      mapfile -t COMPREPLY < <(compgen -W '--help --version' -- "$cur")
    else
      mapfile -t COMPREPLY < <(compgen -W 'dump convert check diff' -- "$cur")
    fi
    return
  fi

  if [[ $cur == -* ]]; then
    local options
    case $command in
      dump) options='--model --json' ;;
      convert) options='--model --to' ;;
      check) options='--model' ;;
      diff) options='--model --model2 --json' ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    return
  fi

  _filedir
}
complete -F _qfparams qfparams
